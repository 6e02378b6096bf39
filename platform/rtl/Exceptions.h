// The exception classes of the run-time library. Every exception the framework raises derives
// from Exception and carries a single-byte (Windows-1252) message.
#pragma once
#include <exception>
#include <string>

class Exception : public std::exception {
 public:
  explicit Exception(std::string msg) : message_(std::move(msg)) {}
  const std::string& Message() const noexcept { return message_; }
  void SetMessage(std::string m) { message_ = std::move(m); }
  const char* what() const noexcept override { return message_.c_str(); }
  // The class name as a user of the framework sees it ("EConvertError", ...).
  virtual const char* ClassName() const noexcept { return "Exception"; }

 private:
  std::string message_;
};

// Declares an exception class that takes its base's constructors and reports its own name.
// Other layers declare theirs the same way: VRQ_DECLARE_EXCEPTION(EInvalidFieldType, Exception);
#define VRQ_DECLARE_EXCEPTION(Name, Base)                                  \
  class Name : public Base {                                               \
   public:                                                                 \
    using Base::Base;                                                      \
    const char* ClassName() const noexcept override { return #Name; }      \
  }

// Silent exception: aborts an operation without a message box.
VRQ_DECLARE_EXCEPTION(EAbort, Exception);
VRQ_DECLARE_EXCEPTION(EConvertError, Exception);
VRQ_DECLARE_EXCEPTION(EMathError, Exception);
VRQ_DECLARE_EXCEPTION(EOverflow, EMathError);
VRQ_DECLARE_EXCEPTION(EZeroDivide, EMathError);
VRQ_DECLARE_EXCEPTION(EInvalidOp, EMathError);
VRQ_DECLARE_EXCEPTION(ERangeError, Exception);
VRQ_DECLARE_EXCEPTION(EIntOverflow, Exception);
VRQ_DECLARE_EXCEPTION(EInvalidOperation, Exception);
VRQ_DECLARE_EXCEPTION(EInvalidCast, Exception);
VRQ_DECLARE_EXCEPTION(EListError, Exception);
VRQ_DECLARE_EXCEPTION(EStringListError, EListError);
VRQ_DECLARE_EXCEPTION(EComponentError, Exception);
VRQ_DECLARE_EXCEPTION(EClassNotFound, Exception);
VRQ_DECLARE_EXCEPTION(EPropertyError, Exception);
VRQ_DECLARE_EXCEPTION(EStreamError, Exception);
VRQ_DECLARE_EXCEPTION(EFilerError, EStreamError);
VRQ_DECLARE_EXCEPTION(EReadError, EFilerError);
VRQ_DECLARE_EXCEPTION(EWriteError, EFilerError);
VRQ_DECLARE_EXCEPTION(EInOutError, Exception);
VRQ_DECLARE_EXCEPTION(EOutOfResources, Exception);
VRQ_DECLARE_EXCEPTION(EDatabaseError, Exception);
VRQ_DECLARE_EXCEPTION(EInvalidGraphic, Exception);
VRQ_DECLARE_EXCEPTION(EInvalidGraphicOperation, Exception);
VRQ_DECLARE_EXCEPTION(ERegistryException, Exception);

// Raises EAbort (the silent exception).
[[noreturn]] void Abort();
