// TComponent: the owned, named, streamable building block of forms.
//
// A component created with an owner is owned by it: the owner frees it when it is freed, and
// names are unique among an owner's components. FreeNotification links two components so that
// each hears (Notification with opRemove) when the other goes, even across owners. Notification
// runs on the owner for its own components' arrival and departure and passes on to every owned
// component, so a control hears when a data source on the same form is freed.
//
// ComponentState: csLoading/csReading while a form file is read (Loaded clears them),
// csDesigning in a designer, csDestroying while freeing.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"
#include "platform/classes/Sets.h"

enum TComponentStateE {
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning,
  csAncestor,
  csUpdating,
  csFixups,
  csFreeNotification,
  csInline,
  csDesignInstance,
};
VRQ_ENUM(TComponentStateE, "csLoading", "csReading", "csWriting", "csDestroying", "csDesigning",
         "csAncestor", "csUpdating", "csFixups", "csFreeNotification", "csInline",
         "csDesignInstance");
using TComponentState = SetOf<TComponentStateE>;

enum TComponentStyleE { csInheritable, csCheckPropAvail, csSubComponent, csTransient, csReplicatable };
VRQ_ENUM(TComponentStyleE, "csInheritable", "csCheckPropAvail", "csSubComponent", "csTransient",
         "csReplicatable");
using TComponentStyle = SetOf<TComponentStyleE>;

enum TOperation { opInsert, opRemove };
VRQ_ENUM(TOperation, "opInsert", "opRemove");

class TBasicAction;
class TReader;

class TComponent : public TPersistent {
  VRQ_CLASS(TComponent, TPersistent)
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  TComponent* GetOwnerComponent() const { return owner_; }
  TPersistent* GetOwner() override { return owner_; }

  const std::string& GetName() const { return name_; }
  const std::string& Name() const { return name_; }
  // Raises EComponentError for a name that is not an identifier or is taken in the owner.
  virtual void SetName(const std::string& newName);

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  int ComponentIndex() const;
  // The owned component of that name (case-insensitive), nullptr when none.
  TComponent* FindComponent(std::string_view name) const;
  void InsertComponent(TComponent* c);
  void RemoveComponent(TComponent* c);
  // For a reader that creates many components at once: the components inserted after this call
  // are not told of one another's insertion (they are all loading; their references are resolved
  // when reading ends), while the owner and the components it already had hear of every one.
  // That keeps reading n components linear instead of quadratic. EndQuietInserts takes what
  // BeginQuietInserts returned, so that reads may nest.
  size_t BeginQuietInserts();
  void EndQuietInserts(size_t previous);
  // Frees every owned component, last first.
  void DestroyComponents();
  // Marks csDestroying on this component and every owned one.
  void Destroying();

  TComponentState ComponentState() const { return state_; }
  TComponentStyle ComponentStyle() const { return style_; }
  void SetDesigning(bool value, bool setChildren = true);
  // For streaming and designers: csLoading/csReading and the like.
  void SetComponentStateFlag(TComponentStateE flag, bool on);
  void SetComponentStyle(TComponentStyle s) { style_ = s; }

  // Asks that `c` be told (Notification opRemove) when this component is freed, and the other
  // way round.
  void FreeNotification(TComponent* c);
  void RemoveFreeNotification(TComponent* c);

  int GetTag() const { return tag_; }
  void SetTag(int v) { tag_ = v; }
  int Tag() const { return tag_; }

  // Form files and designers: the components to write nested in this one (the root's owned
  // components that have no parent; controls add their children).
  virtual void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root);
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent*) {}
  // A root shown larger than designed (a form scaled for the display) holds its pixel lengths
  // multiplied by Num / Den; the form writer divides the properties marked as pixels by it, so
  // that a file keeps the design's values whatever display it was saved from.
  virtual void GetPixelScale(int& Num, int& Den) const { Num = Den = 1; }

  // Actions (post, cancel, copy ...) offered to a component: true when it handled it.
  virtual bool ExecuteAction(TBasicAction* action);
  virtual bool UpdateAction(TBasicAction* action);

  std::string GetNamePath() override { return name_; }

  // Called once after a form file has set every property of this component; clears csLoading.
  virtual void Loaded();

 protected:
  virtual void Notification(TComponent* c, TOperation op);
  virtual void ValidateRename(TComponent* c, const std::string& curName, const std::string& newName);
  virtual void ValidateInsert(TComponent*) {}
  void SetChildOrder(TComponent*, int) {}

 public:
  // Calls the protected Notification (for peers such as data links and designers).
  void Notify(TComponent* c, TOperation op) { Notification(c, op); }

 private:
  void Insert(TComponent* c);
  void Remove(TComponent* c);
  // Owners of many components look names up through an index (lower-case name -> component).
  void IndexName(TComponent* c, bool add);

  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
  std::unique_ptr<std::unordered_map<std::string, TComponent*>> nameIndex_;
  TComponentState state_;
  TComponentStyle style_ = TComponentStyle{csInheritable};
  int tag_ = 0;
  // Owned components from this index on hear nothing of inserts (see BeginQuietInserts).
  size_t quietInsertsFrom_ = SIZE_MAX;
};

// True when `s` is a valid identifier for component and method names.
bool IsValidIdent(std::string_view s);

// TBasicAction: a command (post, cancel, copy ...) that targets a component.
class TBasicAction : public TComponent {
  VRQ_CLASS(TBasicAction, TComponent)
 public:
  explicit TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}
  virtual bool HandlesTarget(TObject*) { return false; }
  virtual void ExecuteTarget(TObject*) {}
  virtual void UpdateTarget(TObject*) {}
  // Runs OnExecute; true when it was assigned.
  virtual bool Execute();
  virtual bool Update();

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;
};

// The factory a component class gets in its class information: `new T(owner)` for concrete
// components with an owner constructor, none otherwise.
template <class T>
TClassInfo::Factory VrqFactoryFor() {
  if constexpr (std::is_base_of_v<TComponent, T> && !std::is_abstract_v<T> &&
                std::is_constructible_v<T, TComponent*>) {
    return [](TComponent* owner) -> TComponent* { return new T(owner); };
  } else {
    return nullptr;
  }
}
