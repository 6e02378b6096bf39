// TDispatchList: the listeners of a dataset or data source (sources, links), walked for every
// notification without a copy. A listener removed during a walk leaves a hole that the walk
// skips and that is closed when the outermost walk ends; one added during a walk is not visited
// by that walk. Indexes stay valid through nested walks.
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class TDispatchList {
 public:
  void Add(T* item) {
    if (std::find(FItems.begin(), FItems.end(), item) == FItems.end()) FItems.push_back(item);
  }
  void Remove(T* item) {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    if (it == FItems.end()) return;
    if (FDepth > 0) {
      *it = nullptr;
      FHoles = true;
    } else {
      FItems.erase(it);
    }
  }
  bool Empty() const { return Count() == 0; }
  size_t Count() const {
    if (!FHoles) return FItems.size();
    return size_t(std::count_if(FItems.begin(), FItems.end(), [](T* p) { return p != nullptr; }));
  }
  // The last listener, or nullptr.
  T* Last() const {
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
      if (*it) return *it;
    return nullptr;
  }
  template <class F>
  void ForEach(F&& visit) {
    struct TWalk {
      TDispatchList& List;
      ~TWalk() {
        if (--List.FDepth == 0 && List.FHoles) {
          List.FItems.erase(std::remove(List.FItems.begin(), List.FItems.end(), nullptr), List.FItems.end());
          List.FHoles = false;
        }
      }
    };
    size_t n = FItems.size();
    ++FDepth;
    TWalk walk{*this};
    for (size_t i = 0; i < n; ++i)
      if (T* item = FItems[i]) visit(item);
  }

 private:
  std::vector<T*> FItems;
  int FDepth = 0;
  bool FHoles = false;
};
