#include "platform/classes/Collection.h"

#include <algorithm>
#include <string>

#include "platform/classes/Published.h"
#include "platform/rtl/Exceptions.h"

VRQ_PUBLISH(TCollectionItem) {}
VRQ_PUBLISH(TCollection) {}

int TCollectionItem::GetIndex() const { return FCollection ? FCollection->IndexOf(this) : -1; }

void TCollectionItem::SetIndex(int Value) {
  if (FCollection) FCollection->Move(GetIndex(), Value);
}

TPersistent* TCollectionItem::GetOwner() { return FCollection; }

void TCollectionItem::Changed(bool AllItems) {
  if (FCollection) FCollection->Changed(AllItems ? nullptr : this);
}

TCollection::~TCollection() {
  FUpdateCount = 1;  // no announcements while the items go
  FItems.clear();
}

TCollectionItem* TCollection::Items(int Index) const {
  if (Index < 0 || Index >= Count())
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  return FItems[size_t(Index)].get();
}

TCollectionItem* TCollection::Insert(int Index) {
  Index = std::clamp(Index, 0, Count());
  TCollectionItem* item = FFactory(this);
  FItems.insert(FItems.begin() + Index, std::unique_ptr<TCollectionItem>(item));
  Changed(nullptr);
  return item;
}

void TCollection::Delete(int Index) {
  Items(Index);  // raises when out of bounds
  FItems.erase(FItems.begin() + Index);
  Changed(nullptr);
}

void TCollection::Clear() {
  if (FItems.empty()) return;
  FItems.clear();
  Changed(nullptr);
}

void TCollection::Move(int From, int To) {
  Items(From);
  To = std::clamp(To, 0, Count() - 1);
  if (From == To) return;
  auto item = std::move(FItems[size_t(From)]);
  FItems.erase(FItems.begin() + From);
  FItems.insert(FItems.begin() + To, std::move(item));
  Changed(nullptr);
}

int TCollection::IndexOf(const TCollectionItem* Item) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == Item) return int(i);
  return -1;
}

void TCollection::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0 && FPendingAll) {
    FPendingAll = false;
    Update(nullptr);
  }
}

void TCollection::Assign(TPersistent* Source) {
  auto* from = dynamic_cast<TCollection*>(Source);
  if (!from) return TPersistent::Assign(Source);
  if (from == this) return;
  BeginUpdate();
  try {
    FItems.clear();
    for (int i = 0; i < from->Count(); ++i) Add()->Assign(from->Items(i));
    FPendingAll = true;
  } catch (...) {
    FPendingAll = true;
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Changed(TCollectionItem* Item) {
  if (FUpdateCount > 0) {
    FPendingAll = true;
    return;
  }
  Update(Item);
}
