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

#define VCL_DECLARE_EXCEPTION(Name, Base)                                  \
  class Name : public Base {                                               \
   public:                                                                 \
    using Base::Base;                                                      \
    const char* ClassName() const noexcept override { return #Name; }      \
  }

// Silent exception: aborts an operation without a message box.
VCL_DECLARE_EXCEPTION(EAbort, Exception);
VCL_DECLARE_EXCEPTION(EConvertError, Exception);
VCL_DECLARE_EXCEPTION(EMathError, Exception);
VCL_DECLARE_EXCEPTION(EOverflow, EMathError);
VCL_DECLARE_EXCEPTION(EZeroDivide, EMathError);
VCL_DECLARE_EXCEPTION(ERangeError, Exception);
VCL_DECLARE_EXCEPTION(EIntOverflow, Exception);
VCL_DECLARE_EXCEPTION(EInvalidOperation, Exception);
VCL_DECLARE_EXCEPTION(EInvalidCast, Exception);
VCL_DECLARE_EXCEPTION(EListError, Exception);
VCL_DECLARE_EXCEPTION(EStringListError, EListError);
VCL_DECLARE_EXCEPTION(EComponentError, Exception);
VCL_DECLARE_EXCEPTION(EClassNotFound, Exception);
VCL_DECLARE_EXCEPTION(EPropertyError, Exception);
VCL_DECLARE_EXCEPTION(EStreamError, Exception);
VCL_DECLARE_EXCEPTION(EFilerError, EStreamError);
VCL_DECLARE_EXCEPTION(EReadError, EFilerError);
VCL_DECLARE_EXCEPTION(EWriteError, EFilerError);
VCL_DECLARE_EXCEPTION(EInOutError, Exception);
VCL_DECLARE_EXCEPTION(EOutOfResources, Exception);
VCL_DECLARE_EXCEPTION(EDatabaseError, Exception);
VCL_DECLARE_EXCEPTION(EInvalidGraphic, Exception);
VCL_DECLARE_EXCEPTION(EInvalidGraphicOperation, Exception);
VCL_DECLARE_EXCEPTION(ERegistryException, Exception);

// Raises EAbort (the silent exception).
[[noreturn]] void Abort();


