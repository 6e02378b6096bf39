// TStrings: a list of strings, each with an optional associated object; TStringList keeps them
// in memory, optionally sorted. Controls (combo box items, ...) derive their own TStrings so
// that changes reach the control.
//
//   Add, Insert, Delete, Clear, IndexOf, Count, operator[] / Strings(i), Objects(i), Text
//   (lines joined with "\n"; reading accepts \n, \r\n and \r), CommaText, AddStrings, Assign,
//   BeginUpdate/EndUpdate, TStringList: Sorted, Duplicates, CaseSensitive, Find, OnChange.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"

enum TDuplicates { dupIgnore, dupAccept, dupError };
VRQ_ENUM(TDuplicates, "dupIgnore", "dupAccept", "dupError");

class TStrings : public TPersistent {
  VRQ_CLASS(TStrings, TPersistent)
 public:
  TStrings() = default;

  virtual int Count() const = 0;
  virtual std::string Get(int index) const = 0;
  virtual void Put(int index, const std::string& s);
  virtual TObject* GetObject(int index) const;
  virtual void PutObject(int index, TObject* obj);
  virtual void Insert(int index, const std::string& s) = 0;
  virtual void InsertObject(int index, const std::string& s, TObject* obj);
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual int Add(const std::string& s);
  int AddObject(const std::string& s, TObject* obj);
  virtual int IndexOf(std::string_view s) const;  // case-insensitive, as list lookups expect
  int IndexOfObject(const TObject* obj) const;
  void Move(int from, int to);
  void Exchange(int a, int b);
  void AddStrings(const TStrings& other);
  void Assign(TPersistent* source) override;
  bool Equals(const TStrings& other) const;

  std::string operator[](int index) const { return Get(index); }
  std::string Strings(int index) const { return Get(index); }
  TObject* Objects(int index) const { return GetObject(index); }

  // Lines joined by "\n" (each line ended); assigning splits at \n, \r\n or \r.
  std::string GetText() const;
  virtual void SetText(std::string_view text);
  std::string Text() const { return GetText(); }
  // Comma-separated, items with spaces, commas or quotes double-quoted.
  std::string GetCommaText() const;
  void SetCommaText(std::string_view text);

  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }

 protected:
  // Called when BeginUpdate/EndUpdate enter or leave the outermost update.
  virtual void SetUpdateState(bool) {}
  [[noreturn]] void IndexError(int index) const;

 private:
  int updateCount_ = 0;
};

class TStringList : public TStrings {
  VRQ_CLASS(TStringList, TStrings)
 public:
  TStringList() = default;

  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* obj) override;
  void Insert(int index, const std::string& s) override;
  void InsertObject(int index, const std::string& s, TObject* obj) override;
  void Delete(int index) override;
  void Clear() override;
  int Add(const std::string& s) override;
  int IndexOf(std::string_view s) const override;
  void SetText(std::string_view text) override;

  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates d) { duplicates_ = d; }
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool v);
  // Binary search in a sorted list: true when found; `index` is where it is or would go.
  bool Find(std::string_view s, int& index) const;
  void Sort();

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  void SetUpdateState(bool updating) override;
  void Changed();
  void Changing();

 private:
  struct Item {
    std::string s;
    TObject* obj = nullptr;
  };
  int Compare(std::string_view a, std::string_view b) const;
  std::vector<Item> items_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
  TDuplicates duplicates_ = dupIgnore;
};
