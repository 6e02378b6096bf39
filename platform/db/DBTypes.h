// Shared types of the data-access layer.
//
// Key API
//   TFieldType      ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat,
//                   ftCurrency, ftBCD, ftDate, ftTime, ftDateTime, ftLargeint, ftWideString,
//                   ftMemo (with type information: TypeInfoOf<TFieldType>()).
//   TDataSetState   dsInactive, dsBrowse, dsEdit, dsInsert.
//   TDataEvent      what a dataset tells its data sources and links (deFieldChange, ...).
//   TDataAction     daFail, daAbort, daRetry: the answer of an OnPostError handler.
//   TFieldValue     one value of a record buffer: null, int64, double, Currency or string.
//   TRecordBuffer   the values of one record plus a key that identifies it in its store.
//   DatabaseError() raises EDatabaseError with a message.
//   FieldTypeName() the name of a field type ("Integer", ...) for messages.
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/classes/Classes.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"

enum TFieldType {
  ftUnknown,
  ftString,
  ftSmallint,
  ftInteger,
  ftWord,
  ftBoolean,
  ftFloat,
  ftCurrency,
  ftBCD,
  ftDate,
  ftTime,
  ftDateTime,
  ftLargeint,
  ftWideString,
  ftMemo
};
VRQ_ENUM(TFieldType, "ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftWord", "ftBoolean",
         "ftFloat", "ftCurrency", "ftBCD", "ftDate", "ftTime", "ftDateTime", "ftLargeint",
         "ftWideString", "ftMemo");

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
VRQ_ENUM(TDataSetState, "dsInactive", "dsBrowse", "dsEdit", "dsInsert");

inline bool IsEditState(TDataSetState s) { return s == dsEdit || s == dsInsert; }
// Field types whose values are numbers (shown right-aligned, compared as numbers).
inline bool IsNumberFieldType(TFieldType t) {
  switch (t) {
    case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftBCD:
    case ftLargeint:
      return true;
    default:
      return false;
  }
}

// Notifications from a dataset to its data sources and from there to the data links.
enum TDataEvent {
  deFieldChange,      // info: the field whose value changed
  deRecordChange,     // info: null; every link re-reads its field
  deDataSetChange,    // the records changed (insert, delete, refresh, enable controls)
  deDataSetScroll,    // the current record moved
  deLayoutChange,     // the fields changed (open)
  deUpdateRecord,     // links write their pending values into the record
  deUpdateState,      // the dataset's state changed
  deCheckBrowseMode,  // the dataset is about to leave edit mode or move
  deFocusControl      // info: the field whose control should take the focus
};

enum TDataAction { daFail, daAbort, daRetry };
VRQ_ENUM(TDataAction, "daFail", "daAbort", "daRetry");

// One value of a record. Integers, words, small integers and booleans are held as int64; floats,
// dates and times as double (a TDateTime); currency and BCD values as Currency; text as
// Windows-1252 strings. The empty alternative is SQL NULL.
using TFieldValue = std::variant<std::monostate, int64_t, double, Currency, std::string>;

inline bool IsNullValue(const TFieldValue& v) { return v.index() == 0; }

// The values of one record, in field order, and the key by which the store finds it again
// (a row id for SQL tables, a serial number in memory).
struct TRecordBuffer {
  std::vector<TFieldValue> Values;
  int64_t Key = 0;
};

[[noreturn]] void DatabaseError(const std::string& message);

// "String", "Integer", ... as used in error messages.
const char* FieldTypeName(TFieldType t);
