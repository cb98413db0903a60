#pragma once
// A control array: elements by index, the first element designed (element 0,
// or 1 for arrays indexed from 1), further elements made at run time as
// copies of it (hidden until shown, as the toolkit makes them).
//
// A statement on an element the array does not hold is skipped and the
// program goes on, as with the toolkit's error trap: it acts on a stand-in
// that shows nowhere, and no exception crosses the event handler running it.

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace forms {

template <class T>
class ControlArray {
  public:
    // Handlers for every element: run now on the elements there and on each
    // element added later. Each call adds to the earlier ones, so that two
    // subsystems can wire the same array.
    void setWiring(std::function<void(T&)> wire) {
        for (auto& [k, element] : elements_) wire(*element);
        wires_.push_back(std::move(wire));
    }

    // Adds a designed element.
    T& add(int index, T* element) {
        designed_.insert(index);
        return insert(index, element);
    }

    // Makes element index as a copy of the first element, in its container;
    // without a designed element, the stand-in.
    T& Load(int index) {
        auto it = elements_.find(index);
        if (it != elements_.end()) return *it->second;
        if (elements_.empty()) return standIn();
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
    // Element index, or the stand-in when the array has none of that index.
    T& operator()(int index) const {
        auto it = elements_.find(index);
        return it == elements_.end() ? standIn() : *it->second;
    }
    T* at(int index) const {
        auto it = elements_.find(index);
        return it == elements_.end() ? nullptr : it->second;
    }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    int Count() const { return int(elements_.size()); }

    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

  private:
    T& insert(int index, T* element) {
        element->Index = index;
        elements_[index] = element;
        for (const auto& wire : wires_) wire(*element);
        return *element;
    }

    // A fresh element at each use, so that reads give an element's defaults:
    // hidden, without handlers, in a container that is never shown. The one
    // before is deleted once control returns to the event loop, as the
    // statement that took it may still hold it.
    T& standIn() const {
        if (!standIns_) {
            standIns_ = std::make_unique<QWidget>();
            standIns_->setAttribute(Qt::WA_DontShowOnScreen);
        }
        if (standIn_) standIn_->deleteLater();
        auto* element = new T(standIns_.get());
        element->setVisible(false);
        standIn_ = element;
        return *element;
    }

    std::map<int, T*> elements_;
    std::set<int> designed_;
    std::vector<std::function<void(T&)>> wires_;
    mutable std::unique_ptr<QWidget> standIns_;
    mutable QWidget* standIn_ = nullptr;
};

}  // namespace forms
