#pragma once

#include <vector>

namespace drevan::sandbox {

/// Base of what a feature declares as a constant in its own source file, to be found without any central list.
template <class T>
class Registered {
public:
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

    static const std::vector<const T*>& All() { return List(); }

protected:
    explicit Registered(const T* self) { List().push_back(self); }
    ~Registered() = default;

private:
    static std::vector<const T*>& List() {
        static std::vector<const T*> list;
        return list;
    }
};

} // namespace drevan::sandbox
