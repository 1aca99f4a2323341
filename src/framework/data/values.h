// The leaves of the saved tree: single values and lists of numbers. Every change goes into the save map at once.
#pragma once

#include <algorithm>

#include "framework/data/fun_data.h"
#include "framework/data/save_text.h"

namespace ringlight {

template <class T>
class TypeData : public FunData {
public:
    explicit TypeData(int id, T defaultValue = {}) : FunData(id), defaultValue(defaultValue), _value(defaultValue) {
        dataChanged = true;
    }

    const T& value() const { return _value; }
    void setValue(T newValue) {
        _value = std::move(newValue);
        saveChange();
    }

    /// For a loaded value that has to name something: moves it to the nearest one that does, and reports it.
    void keepWithin(T lowest, T highest) {
        if (lowest <= _value && _value <= highest) return;
        reportDamage();
        setValue(_value < lowest ? lowest : highest);
    }

    const T defaultValue;

protected:
    std::string toSave() const override { return SaveText::write(_value); }
    void fromSave(std::string_view s) override {
        T stored = defaultValue;
        if (!s.empty() && !SaveText::read(s, stored)) reportDamage();
        setValue(std::move(stored));
    }

private:
    T _value;
};

using intF = TypeData<int>;
using int64F = TypeData<std::int64_t>;
using floatF = TypeData<float>;
using boolF = TypeData<bool>;
using stringF = TypeData<std::string>;
using dateF = TypeData<WallClock::TimePoint>;

/// Starts empty; `defaultValue` pads it and is what lies beyond its ends.
template <class T>
class arrayF : public FunData {
public:
    explicit arrayF(int id, T defaultValue = {}) : FunData(id), defaultValue(defaultValue) {}

    int valueCount() const { return static_cast<int>(values.size()); }
    const std::vector<T>& listValues() const { return values; }
    T getValueAt(int idx) const { return idx >= 0 && idx < valueCount() ? values[idx] : defaultValue; }
    bool containValue(T v) const { return std::ranges::find(values, v) != values.end(); }

    void setValueAt(int idx, T v) {
        if (idx >= valueCount()) values.resize(idx + 1, defaultValue);
        if (idx >= 0) values[idx] = v;
        saveChange();
    }
    void addValue(T v) { setValueAt(valueCount(), v); }
    void clearValue() {
        values.clear();
        saveChange();
    }
    /// The copy of an empty list reaches the map only with the next `save`.
    void copy(const arrayF& other) {
        values = other.values;
        if (!values.empty()) saveChange();
        dataChanged = true;
    }

    const T defaultValue;

protected:
    std::string toSave() const override {
        std::string text;
        for (const T& v : values) {
            if (!text.empty()) text += kSeparator;
            text += SaveText::write(v);
        }
        return text;
    }
    void fromSave(std::string_view s) override {
        values.clear();
        if (s.empty()) return;
        for (const std::string_view piece : SaveText::split(s, kSeparator)) values.push_back(parse(piece));
        save();
    }
    /// A damaged entry reads as the default, so that the others keep their values and their places.
    virtual T parse(std::string_view s) {
        T v = defaultValue;
        if (!SaveText::read(s, v)) {
            reportDamage();
            dataChanged = true;
        }
        return v;
    }

private:
    static constexpr char kSeparator = ',';

    std::vector<T> values;
};

using intArray = arrayF<int>;
using int64Array = arrayF<std::int64_t>;
using floatArray = arrayF<float>;

}  // namespace ringlight
