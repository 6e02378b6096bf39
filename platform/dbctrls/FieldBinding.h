// The data-link wiring of a data-aware control, in one piece the control owns.
//
// Key API
//   TFieldBinding(control, handlers)  creates the control's TFieldDataLink (its Control is the
//                   control) and binds the link's data-change, editing-change, update-data and
//                   active-change notifications to the control's handlers; the destructor
//                   clears them before the link goes, so that its last notifications never reach
//                   a control being destroyed.
//   Link(), Field() the link and its field (or null).
//   GetDataField/SetDataField, GetDataSource/SetDataSource  the two published binding
//                   properties: a fixed data source is kept while the control loads, and the
//                   control registers for the new source's free notification.
//   GetReadOnly/SetReadOnly  the link's read-only flag; SetReadOnly says whether it changed, so
//                   the control refreshes only then.
//   Notification    the control's Notification: a data source being freed is dropped.
//   ExecuteAction / UpdateAction  dataset actions reach the control through its link.
//   Dispatch        answers CM_GETDATALINK with the link; false for every other message.
//   UseRightToLeftAlignment  the right-to-left rule for bound controls, for the link's field.
//
// Edits, combo boxes, composites and the data-aware grid each own one binding and keep only
// what they do on each notification.
#pragma once
#include <memory>
#include <string>

#include "platform/classes/Classes.h"
#include "platform/controls/Control.h"
#include "platform/db/DataLink.h"

class TDataSource;
class TField;

// True when a bound control should lay out its text right to left for this field: a
// Middle-East system locale, a right-to-left control, and a field whose values are not numbers
// or dates (those keep their left-to-right alignment).
bool DBUseRightToLeftAlignment(TControl* AControl, TField* AField);

class TFieldBinding {
 public:
  // What the control does on each of the link's notifications (the sender is the link).
  struct THandlers {
    TNotifyEvent DataChange;
    TNotifyEvent EditingChange;
    TNotifyEvent UpdateData;
    TNotifyEvent ActiveChange;
  };

  TFieldBinding(TControl* AControl, THandlers Handlers);
  ~TFieldBinding();
  TFieldBinding(const TFieldBinding&) = delete;
  TFieldBinding& operator=(const TFieldBinding&) = delete;

  TFieldDataLink* Link() const { return FLink.get(); }
  TField* Field() const { return FLink->GetField(); }

  std::string GetDataField() const { return FLink->GetFieldName(); }
  void SetDataField(const std::string& Value) { FLink->SetFieldName(Value); }
  TDataSource* GetDataSource() const { return FLink->GetDataSource(); }
  void SetDataSource(TDataSource* Value);
  bool GetReadOnly() const { return FLink->GetReadOnly(); }
  bool SetReadOnly(bool Value);

  void Notification(TComponent* AComponent, TOperation Operation);
  bool ExecuteAction(TBasicAction* Action) { return FLink->ExecuteAction(Action); }
  bool UpdateAction(TBasicAction* Action) { return FLink->UpdateAction(Action); }
  bool Dispatch(TMessage& Message);
  bool UseRightToLeftAlignment() const { return DBUseRightToLeftAlignment(FControl, Field()); }

 private:
  TControl* FControl;
  std::unique_ptr<TFieldDataLink> FLink;
};

// The overrides with which control C (a member FBinding, the overrides declared in its class)
// passes the component notifications, the dataset actions and the right-to-left rule to its
// binding.
#define VRQ_FIELD_BINDING_OVERRIDES(C)                                          \
  void C::Notification(TComponent* AComponent, TOperation Operation) {          \
    inherited::Notification(AComponent, Operation);                             \
    FBinding.Notification(AComponent, Operation);                               \
  }                                                                             \
  bool C::ExecuteAction(TBasicAction* Action) {                                 \
    return inherited::ExecuteAction(Action) || FBinding.ExecuteAction(Action);  \
  }                                                                             \
  bool C::UpdateAction(TBasicAction* Action) {                                  \
    return inherited::UpdateAction(Action) || FBinding.UpdateAction(Action);    \
  }                                                                             \
  bool C::UseRightToLeftAlignment() { return FBinding.UseRightToLeftAlignment(); }
