#pragma once
// A control array: elements by index, the first element designed (element 0,
// or 1 for arrays indexed from 1), further elements made at run time as
// copies of it (hidden until shown, as the toolkit makes them).

#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace forms {

template <class T>
class ControlArray {
  public:
    // The handlers of every element, run for each element as it is added.
    void setWiring(std::function<void(T&)> wire) {
        wire_ = std::move(wire);
        for (auto& [k, element] : elements_) wire_(*element);
    }

    // Adds a designed element.
    T& add(int index, T* element) {
        designed_.insert(index);
        return insert(index, element);
    }

    // Makes element index as a copy of the first element, in its container.
    T& Load(int index) {
        auto it = elements_.find(index);
        if (it != elements_.end()) return *it->second;
        if (elements_.empty()) throw std::out_of_range("control array without a designed element");
        T& first = *elements_.begin()->second;
        T* element = new T(first.widget()->parentWidget());
        element->copyFrom(first);
        element->setVisible(false);
        return insert(index, element);
    }

    // Removes a run-time element; designed and missing elements are left alone.
    void Unload(int index) {
        if (designed_.count(index)) return;
        auto it = elements_.find(index);
        if (it == elements_.end()) return;
        delete it->second;
        elements_.erase(it);
    }

    bool exists(int index) const { return elements_.count(index) != 0; }
    T& operator()(int index) const { return *elements_.at(index); }
    T* at(int index) const {
        auto it = elements_.find(index);
        return it == elements_.end() ? nullptr : it->second;
    }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int Count() const { return int(elements_.size()); }

    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

  private:
    T& insert(int index, T* element) {
        element->Index = index;
        elements_[index] = element;
        if (wire_) wire_(*element);
        return *element;
    }

    std::map<int, T*> elements_;
    std::set<int> designed_;
    std::function<void(T&)> wire_;
};

}  // namespace forms
