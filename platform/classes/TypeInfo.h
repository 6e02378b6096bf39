// Type information for published properties.
//
// Every published property carries a TTypeInfo: a named, distinct description of its type, so
// that form files, the designer's property editors and generic property access can treat
// Integer and Cardinal, Double and Extended, TDateTime and TDate as the different types they are.
//
//   TypeInfoOf<T>()                  the type information of a C++ type
//   VRQ_ENUM(E, "a", "b", ...)       declares an enumeration's value names (after the enum)
//   VRQ_INT_TYPEINFO(T, "Name", ...) a strong integer type of another layer (TColor, ...)
//   TypeInfo_TDate() / TypeInfo_TTime() / TypeInfo_TDateTime()
//                                    the three names of the one double representation; give
//                                    them to a property with .Type(...)
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/classes/Sets.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Types.h"

class TObject;
class TClassInfo;
class TEventBase;

enum TTypeKind {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkInt64,
};

enum TFloatType { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

enum TOrdType { otSByte, otUByte, otSWord, otUWord, otSLong, otULong, otSInt64 };

struct TTypeInfo {
  std::string Name;
  TTypeKind Kind = tkUnknown;
  TOrdType OrdType = otSLong;
  TFloatType FloatType = ftDouble;
  int64_t MinValue = 0;
  int64_t MaxValue = 0;
  std::vector<std::string> EnumNames;     // tkEnumeration: names of 0 .. n-1
  const TTypeInfo* CompType = nullptr;    // tkSet: the element enumeration
  const TClassInfo* ClassRef = nullptr;   // tkClass: the class
  const std::type_info* MethodSig = nullptr;  // tkMethod: the TEvent<...> type
  // Optional symbolic names for integer values (colours: "clRed" <-> 0x0000FF).
  std::function<bool(int64_t, std::string&)> IntToIdent;
  std::function<bool(const std::string&, int64_t&)> IdentToInt;

  // The value name of an enumeration value, "" when out of range.
  std::string EnumName(int64_t v) const;
  // The value of an enumeration name (case-insensitive), -1 when unknown.
  int64_t EnumValue(const std::string& name) const;
};

// Builders used by the specialisations below.
TTypeInfo MakeOrdTypeInfo(const char* name, TTypeKind kind, TOrdType ot, int64_t lo, int64_t hi);
TTypeInfo MakeFloatTypeInfo(const char* name, TFloatType ft);
TTypeInfo MakeEnumTypeInfo(const char* name, std::initializer_list<const char*> names);

// TTypeInfoOf<T>::Get() is specialised for every type a property may have.
template <class T, class Enable = void>
struct TTypeInfoOf;

template <class T>
const TTypeInfo* TypeInfoOf() {
  return TTypeInfoOf<std::remove_cv_t<std::remove_reference_t<T>>>::Get();
}

#define VRQ_BUILTIN_TYPEINFO(T) \
  template <>                   \
  struct TTypeInfoOf<T> {       \
    static const TTypeInfo* Get(); \
  }
VRQ_BUILTIN_TYPEINFO(Integer);
VRQ_BUILTIN_TYPEINFO(Cardinal);
VRQ_BUILTIN_TYPEINFO(Word);
VRQ_BUILTIN_TYPEINFO(Byte);
VRQ_BUILTIN_TYPEINFO(SmallInt);
VRQ_BUILTIN_TYPEINFO(ShortInt);
VRQ_BUILTIN_TYPEINFO(Int64);
VRQ_BUILTIN_TYPEINFO(bool);
VRQ_BUILTIN_TYPEINFO(char);
VRQ_BUILTIN_TYPEINFO(Single);
VRQ_BUILTIN_TYPEINFO(Double);
VRQ_BUILTIN_TYPEINFO(Extended);
VRQ_BUILTIN_TYPEINFO(Currency);
VRQ_BUILTIN_TYPEINFO(std::string);
#undef VRQ_BUILTIN_TYPEINFO

// The date and time names of the double representation.
const TTypeInfo* TypeInfo_TDateTime();
const TTypeInfo* TypeInfo_TDate();
const TTypeInfo* TypeInfo_TTime();

// An enumeration: VRQ_ENUM(TAlignment, "taLeftJustify", "taRightJustify", "taCenter");
// Values must run 0 .. n-1 in the order of the names. Write it at global scope (it specialises a
// template), right after the enumeration.
#define VRQ_ENUM(E, ...)                                                     \
  template <>                                                                \
  struct TTypeInfoOf<E> {                                                    \
    static const TTypeInfo* Get() {                                          \
      static const TTypeInfo ti = MakeEnumTypeInfo(#E, {__VA_ARGS__});       \
      return &ti;                                                            \
    }                                                                        \
  }

// A strong integer type (an enum with a fixed underlying type or an enum class) with optional
// ident functions: VRQ_INT_TYPEINFO(TColor, "TColor", ColorToIdentFn, IdentToColorFn)
// where the functions have the TTypeInfo::IntToIdent / IdentToInt signatures (or nullptr).
#define VRQ_INT_TYPEINFO(T, NameText, ToIdent, FromIdent)                                     \
  template <>                                                                                 \
  struct TTypeInfoOf<T> {                                                                     \
    static const TTypeInfo* Get() {                                                           \
      static const TTypeInfo ti = [] {                                                        \
        using U = std::underlying_type_t<T>;                                                  \
        TTypeInfo t = MakeOrdTypeInfo(NameText, sizeof(U) == 8 ? tkInt64 : tkInteger,         \
                                      sizeof(U) == 8   ? otSInt64                             \
                                      : sizeof(U) == 4 ? (std::is_signed_v<U> ? otSLong : otULong) \
                                      : sizeof(U) == 2 ? (std::is_signed_v<U> ? otSWord : otUWord) \
                                                       : (std::is_signed_v<U> ? otSByte : otUByte), \
                                      (int64_t)std::numeric_limits<U>::min(),                 \
                                      (int64_t)std::numeric_limits<U>::max());                \
        std::function<bool(int64_t, std::string&)> a = ToIdent;                               \
        std::function<bool(const std::string&, int64_t&)> b = FromIdent;                      \
        t.IntToIdent = a;                                                                     \
        t.IdentToInt = b;                                                                     \
        return t;                                                                             \
      }();                                                                                    \
      return &ti;                                                                             \
    }                                                                                         \
  }

// Sets of enumerations.
const TTypeInfo* MakeSetTypeInfoOnce(const TTypeInfo* comp);
template <class E>
struct TTypeInfoOf<SetOf<E>> {
  static const TTypeInfo* Get() { return MakeSetTypeInfoOnce(TypeInfoOf<E>()); }
};

// Object references (T* for T derived from TObject) are specialised in Object.h.
