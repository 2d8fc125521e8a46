#pragma once

#include <cstddef>
#include <vector>

namespace nw {

[[noreturn]] void throw_bad_index(std::ptrdiff_t index, std::size_t size);

/// A vector whose index is checked: lists filled by a scene may be shorter than the code expects.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;

    int count() const { return static_cast<int>(this->size()); }
    decltype(auto) operator[](std::ptrdiff_t index) { return std::vector<T>::operator[](checked(index)); }
    decltype(auto) operator[](std::ptrdiff_t index) const { return std::vector<T>::operator[](checked(index)); }

private:
    std::size_t checked(std::ptrdiff_t index) const {
        if (index < 0 || index >= count()) throw_bad_index(index, this->size());
        return static_cast<std::size_t>(index);
    }
};

}  // namespace nw
