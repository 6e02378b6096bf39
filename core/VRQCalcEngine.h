// The arithmetic of the suite's pop-up calculator, apart from its window so that it can be
// driven and tested on its own. It works like a pocket calculator: a number is typed into the
// entry, an operator takes it as the left operand, the next number is the right operand, and
// '=' (or the next operator) computes. The entry shows at most 15 significant digits with the
// locale's DecimalSeparator; results keep the full Extended precision internally.
#pragma once
#include <string>

#include "platform/rtl/Types.h"

class TVRQCalcEngine {
 public:
  enum TOperator : char {
    opNone = 0,
    opAdd = '+',
    opSubtract = '-',
    opMultiply = '*',
    opDivide = '/'
  };

  // Starts at `value`, shown with `decimals` decimals, as the number to work on.
  void Start(Extended value, int decimals);

  void Digit(int digit);        // 0..9; a new entry after an operator or a result
  void DecimalPoint();          // once per entry
  void Operator(TOperator op);  // computes a pending operation first; a second one replaces it
  void Equals();                // computes the pending operation
  // Percent: with + or - pending, the entry becomes that percentage of the left operand; with
  // * or / pending, or none, the entry is divided by 100.
  void Percent();
  void ChangeSign();
  void Clear();       // C: everything to 0
  void ClearEntry();  // CE: the entry to 0, the pending operation stays
  void Backspace();   // removes the last typed character of the entry

  // A key of the calculator's keyboard: digits, the decimal separator ('.' and ',' as well),
  // + - * x / = % and Backspace (8); 'C' clears, 'E' clears the entry, '_' changes the sign.
  // False for any other key.
  bool Key(char key);

  const std::string& Display() const { return display_; }
  Extended Value() const { return value_; }
  // After a division by zero or an overflow: the display says so until C; Value() is the
  // number before the failed operation.
  bool Failed() const { return failed_; }
  TOperator Pending() const { return pending_; }

 private:
  void ShowValue(Extended v);
  void SetEntryText(std::string text);
  bool Compute();

  std::string display_ = "0";
  Extended value_ = 0;  // the number in the entry
  Extended left_ = 0;   // the left operand of the pending operation
  TOperator pending_ = opNone;
  bool typing_ = false;   // the entry is being typed (digits can be appended)
  bool entered_ = false;  // an operand was entered since the last operator
  bool failed_ = false;
};
