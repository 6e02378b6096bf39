#include "platform/classes/Object.h"

#include <algorithm>
#include <map>

#include "platform/classes/Component.h"
#include "platform/classes/Published.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

namespace {

std::map<std::string, const TClassInfo*>& Registry() {
  static std::map<std::string, const TClassInfo*> r;
  return r;
}

}  // namespace

TClassInfo::TClassInfo(const char* name, const TClassInfo* parent, Factory factory, PublishFn publish)
    : name_(name), parent_(parent), factory_(factory), publish_(publish) {
  depth_ = parent_ ? parent_->depth_ + 1 : 1;
  auto* chain = new const TClassInfo*[depth_];
  for (size_t i = 0; i + 1 < depth_; ++i) chain[i] = parent_->ancestors_[i];
  chain[depth_ - 1] = this;
  ancestors_ = chain;
}

TClassInfo::~TClassInfo() = default;

// A class is its own ancestor at its depth: one look-up however deep the hierarchy is (controls
// ask this of their parents whenever they recolour).
bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  const size_t depth = other.depth_ - 1;
  return depth < depth_ && ancestors_[depth] == &other;
}

TComponent* TClassInfo::Create(TComponent* owner) const { return factory_ ? factory_(owner) : nullptr; }

void TClassInfo::Build() const {
  if (built_ || building_) return;
  building_ = true;
  if (parent_) {
    props_ = parent_->Properties();
    methods_ = parent_->Methods();
  }
  if (publish_) publish_(const_cast<TClassInfo&>(*this));
  building_ = false;
  built_ = true;
}

void TClassInfo::AddProperty(std::shared_ptr<TPropInfo> p) {
  // A redeclared property keeps its place and takes the new declaration.
  for (auto& existing : props_) {
    if (SameText(existing->Name(), p->Name())) {
      if (existing->IsPixels()) p->SetPixels(true);
      existing = std::move(p);
      return;
    }
  }
  props_.push_back(std::move(p));
}

void TClassInfo::AddMethod(std::shared_ptr<TMethodEntry> m) {
  for (auto& existing : methods_) {
    if (SameText(existing->Name, m->Name)) {
      existing = std::move(m);
      return;
    }
  }
  methods_.push_back(std::move(m));
}

const std::vector<std::shared_ptr<TPropInfo>>& TClassInfo::Properties() const {
  Build();
  return props_;
}

const std::vector<std::shared_ptr<TMethodEntry>>& TClassInfo::Methods() const {
  Build();
  return methods_;
}

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
  for (const auto& p : Properties())
    if (SameText(p->Name(), name)) return p.get();
  return nullptr;
}

const TMethodEntry* TClassInfo::FindMethod(std::string_view name) const {
  for (const auto& m : Methods())
    if (SameText(m->Name, name)) return m.get();
  return nullptr;
}

const TTypeInfo* TClassInfo::TypeInfo() const {
  // One type information per class, made on first use.
  static std::map<const TClassInfo*, std::unique_ptr<TTypeInfo>> infos;
  auto& slot = infos[this];
  if (!slot) {
    slot = std::make_unique<TTypeInfo>();
    slot->Name = name_;
    slot->Kind = tkClass;
    slot->ClassRef = this;
  }
  return slot.get();
}

const TClassInfo& TObject::StaticClass() {
  static const TClassInfo info("TObject", nullptr, nullptr, nullptr);
  return info;
}

void RegisterClass(const TClassInfo& info) {
  auto& r = Registry();
  r.emplace(LowerCase(info.Name()), &info);  // the first registration of a name stays
}

void UnRegisterClass(const TClassInfo& info) {
  auto& r = Registry();
  auto it = r.find(LowerCase(info.Name()));
  if (it != r.end() && it->second == &info) r.erase(it);
}

const TClassInfo* GetClass(std::string_view name) {
  auto& r = Registry();
  auto it = r.find(LowerCase(name));
  return it == r.end() ? nullptr : it->second;
}

const TClassInfo& FindClass(std::string_view name) {
  const TClassInfo* c = GetClass(name);
  if (!c) throw EClassNotFound("Class " + std::string(name) + " not found");
  return *c;
}

TComponent* CreateComponent(std::string_view className, TComponent* owner) {
  const TClassInfo& c = FindClass(className);
  if (!c.CanCreate()) throw EComponentError("Cannot create an instance of abstract class " + c.Name());
  return c.Create(owner);
}

std::vector<const TClassInfo*> RegisteredClasses() {
  std::vector<const TClassInfo*> v;
  for (auto& [k, c] : Registry()) v.push_back(c);
  return v;
}
