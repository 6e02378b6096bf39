// TCollection / TCollectionItem: an owned, ordered list of items of one class, each with
// published properties of its own, stored in form files as
//
//   Columns = <
//     item
//       FieldName = 'PartNo'
//       Width = 60
//     end
//     item
//       FieldName = 'Description'
//     end>
//
// Key API
//   TCollection(itemFactory)  the factory makes one item of the collection's item class.
//   Count(), Items(i), Add(), Insert(i), Delete(i), Clear(), Move(from, to), IndexOf(item)
//   BeginUpdate()/EndUpdate()  changes between them are announced once, at the end.
//   Update(item)  virtual: called after a change (item: the one item that changed, nullptr:
//                 the list itself); descendants tell their owner.
//   Assign(collection)  copies the items through their Assign (same item class).
//   TCollectionItem: Collection(), GetIndex()/SetIndex(i), Changed(allItems) for setters.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/classes/Persistent.h"

class TCollection;

class TCollectionItem : public TPersistent {
  VRQ_CLASS(TCollectionItem, TPersistent)
 public:
  explicit TCollectionItem(TCollection* Collection) : FCollection(Collection) {}
  TCollection* Collection() const { return FCollection; }
  int GetIndex() const;
  void SetIndex(int Value);
  TPersistent* GetOwner() override;

 protected:
  // Setters call it: this item changed (AllItems: something every item depends on).
  void Changed(bool AllItems = false);

 private:
  TCollection* FCollection;
};

class TCollection : public TPersistent {
  VRQ_CLASS(TCollection, TPersistent)
 public:
  using TItemFactory = std::function<TCollectionItem*(TCollection*)>;
  explicit TCollection(TItemFactory Factory) : FFactory(std::move(Factory)) {}
  ~TCollection() override;
  TCollection(const TCollection&) = delete;
  TCollection& operator=(const TCollection&) = delete;

  int Count() const { return int(FItems.size()); }
  TCollectionItem* Items(int Index) const;
  TCollectionItem* Add() { return Insert(Count()); }
  TCollectionItem* Insert(int Index);
  void Delete(int Index);
  void Clear();
  void Move(int From, int To);
  int IndexOf(const TCollectionItem* Item) const;
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();
  void Assign(TPersistent* Source) override;

 protected:
  // After a change: one item's properties (Item), or the list itself (nullptr).
  virtual void Update(TCollectionItem* Item);

 private:
  friend class TCollectionItem;
  void Changed(TCollectionItem* Item);

  TItemFactory FFactory;
  std::vector<std::unique_ptr<TCollectionItem>> FItems;
  int FUpdateCount = 0;
  bool FPendingAll = false;
};
