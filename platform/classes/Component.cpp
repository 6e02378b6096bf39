#include "platform/classes/Component.h"

#include <algorithm>

#include "platform/classes/Published.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

namespace {

constexpr size_t kIndexFrom = 16;

}  // namespace

bool IsValidIdent(std::string_view s) {
  if (s.empty()) return false;
  auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!alpha(s[0])) return false;
  for (char c : s)
    if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

VRQ_PUBLISH(TComponent) {
  p.Prop("Name", &TComponent::GetName, &TComponent::SetName).Stored(false);
  p.Prop("Tag", &TComponent::GetTag, &TComponent::SetTag).Default(0);
}

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  Destroying();
  // Tell every component that asked (and forget the links both ways).
  while (!freeNotifies_.empty()) {
    TComponent* c = freeNotifies_.back();
    freeNotifies_.pop_back();
    auto& theirs = c->freeNotifies_;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
    c->Notification(this, opRemove);
  }
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return components_[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  auto& v = owner_->components_;
  auto it = std::find(v.begin(), v.end(), this);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  if (components_.size() >= kIndexFrom) {
    if (!nameIndex_) {
      auto* self = const_cast<TComponent*>(this);
      self->nameIndex_ = std::make_unique<std::unordered_map<std::string, TComponent*>>();
      for (TComponent* c : components_) self->IndexName(c, true);
    }
    auto it = nameIndex_->find(LowerCase(name));
    return it == nameIndex_->end() ? nullptr : it->second;
  }
  for (TComponent* c : components_)
    if (SameText(c->name_, name)) return c;
  return nullptr;
}

void TComponent::IndexName(TComponent* c, bool add) {
  if (!nameIndex_ || c->name_.empty()) return;
  std::string key = LowerCase(c->name_);
  if (add) {
    nameIndex_->emplace(key, c);
  } else {
    auto it = nameIndex_->find(key);
    if (it != nameIndex_->end() && it->second == c) nameIndex_->erase(it);
  }
}

void TComponent::SetName(const std::string& newName) {
  if (newName == name_) return;
  if (!newName.empty() && !IsValidIdent(newName))
    throw EComponentError("'" + newName + "' is not a valid component name");
  if (owner_) owner_->ValidateRename(this, name_, newName);
  else ValidateRename(nullptr, name_, newName);
  if (owner_) owner_->IndexName(this, false);
  name_ = newName;
  if (owner_) owner_->IndexName(this, true);
}

void TComponent::ValidateRename(TComponent* c, const std::string& curName, const std::string& newName) {
  if (c && !newName.empty() && !SameText(curName, newName)) {
    TComponent* other = FindComponent(newName);
    if (other && other != c) throw EComponentError("A component named " + newName + " already exists");
  }
}

void TComponent::InsertComponent(TComponent* c) {
  if (c->owner_ == this) return;
  ValidateInsert(c);
  if (!c->name_.empty()) ValidateRename(c, "", c->name_);
  if (c->owner_) c->owner_->RemoveComponent(c);
  Insert(c);
  if (state_.Contains(csDesigning)) c->SetDesigning(true);
  Notification(c, opInsert);
}

void TComponent::RemoveComponent(TComponent* c) {
  if (c->owner_ != this) return;
  Notification(c, opRemove);
  Remove(c);
}

void TComponent::Insert(TComponent* c) {
  components_.push_back(c);
  c->owner_ = this;
  IndexName(c, true);
}

void TComponent::Remove(TComponent* c) {
  IndexName(c, false);
  // Freeing usually goes last-first: search from the back.
  auto it = std::find(components_.rbegin(), components_.rend(), c);
  if (it != components_.rend()) components_.erase(std::next(it).base());
  c->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* c = components_.back();
    Remove(c);
    delete c;
  }
}

void TComponent::Destroying() {
  if (state_.Contains(csDestroying)) return;
  state_.Include(csDestroying);
  for (TComponent* c : components_) c->Destroying();
}

void TComponent::SetDesigning(bool value, bool setChildren) {
  if (value) state_.Include(csDesigning);
  else state_.Exclude(csDesigning);
  if (setChildren)
    for (TComponent* c : components_) c->SetDesigning(value, true);
}

void TComponent::SetComponentStateFlag(TComponentStateE flag, bool on) {
  if (on) state_.Include(flag);
  else state_.Exclude(flag);
}

void TComponent::FreeNotification(TComponent* c) {
  if (!c || c == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), c) == freeNotifies_.end())
    freeNotifies_.push_back(c);
  if (std::find(c->freeNotifies_.begin(), c->freeNotifies_.end(), this) == c->freeNotifies_.end())
    c->freeNotifies_.push_back(this);
  state_.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* c) {
  if (!c) return;
  freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), c), freeNotifies_.end());
  c->freeNotifies_.erase(std::remove(c->freeNotifies_.begin(), c->freeNotifies_.end(), this),
                         c->freeNotifies_.end());
}

void TComponent::Notification(TComponent* c, TOperation op) {
  if (op == opRemove && c) {
    freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), c), freeNotifies_.end());
  }
  // Pass on to every owned component (for inserts, those not inserted quietly); the list may
  // change while they react.
  const size_t end = op == opInsert ? quietInsertsFrom_ : SIZE_MAX;
  for (size_t i = 0; i < components_.size() && i < end; ++i) components_[i]->Notification(c, op);
}

size_t TComponent::BeginQuietInserts() {
  size_t previous = quietInsertsFrom_;
  quietInsertsFrom_ = std::min(previous, components_.size());
  return previous;
}

void TComponent::EndQuietInserts(size_t previous) { quietInsertsFrom_ = previous; }

void TComponent::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  if (root != this) return;
  for (size_t i = 0; i < components_.size(); ++i)
    if (!components_[i]->HasParent()) proc(components_[i]);
}

bool TComponent::ExecuteAction(TBasicAction* action) {
  if (action && action->HandlesTarget(this)) {
    action->ExecuteTarget(this);
    return true;
  }
  return false;
}

bool TComponent::UpdateAction(TBasicAction* action) {
  if (action && action->HandlesTarget(this)) {
    action->UpdateTarget(this);
    return true;
  }
  return false;
}

void TComponent::Loaded() { state_.Exclude(csLoading); }

VRQ_PUBLISH(TBasicAction) {
  p.Event("OnExecute", &TBasicAction::OnExecute);
  p.Event("OnUpdate", &TBasicAction::OnUpdate);
}

bool TBasicAction::Execute() {
  if (!OnExecute.Assigned()) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate.Assigned()) return false;
  OnUpdate(this);
  return true;
}
