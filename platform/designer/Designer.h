// TDesigner: what property and component editors know of the designer that edits one form (or
// data module): its root component, the change notification, component references by name, and
// the event handlers a double-click asks for. A designer host derives its own and overrides what
// it shows; this base is complete enough for headless hosts and tests.
#pragma once
#include <functional>
#include <string>

class TComponent;
class TClassInfo;

class TDesigner {
 public:
  explicit TDesigner(TComponent* Root = nullptr) : FRoot(Root) {}
  TDesigner(const TDesigner&) = delete;
  TDesigner& operator=(const TDesigner&) = delete;
  virtual ~TDesigner() = default;

  TComponent* GetRoot() const { return FRoot; }
  void SetRoot(TComponent* Value) { FRoot = Value; }

  // The form being designed was changed (a property written, a verb run): the host marks the
  // form unsaved and refreshes the inspector. Counts the calls and raises OnModified.
  virtual void Modified();
  int ModifiedCount() const { return FModifiedCount; }
  std::function<void()> OnModified;

  // Component references as the inspector shows them: components of the root by their name,
  // others (of another root) as "Owner.Name"; "" for none.
  virtual std::string GetComponentName(TComponent* Component) const;
  // The component of that name (as GetComponentName gives it), null when there is none.
  virtual TComponent* GetComponent(const std::string& Name) const;
  // The names of the root's components of the class or a descendant, the root excluded.
  virtual void GetComponentNames(const TClassInfo& Class,
                                 const std::function<void(const std::string&)>& Proc) const;

  // A double-click asks for the handler of an event of a component: the host creates or shows
  // it. The base only remembers the request.
  virtual void EditEvent(TComponent* Component, const std::string& EventName);
  TComponent* LastEventComponent() const { return FLastEventComponent; }
  const std::string& LastEventName() const { return FLastEventName; }

 private:
  TComponent* FRoot = nullptr;
  int FModifiedCount = 0;
  TComponent* FLastEventComponent = nullptr;
  std::string FLastEventName;
};
