#pragma once

#include <string>
#include <string_view>

namespace drevan::sandbox {

/// The words of a control command, taken one by one. Asking for one that is not there refuses the command.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return _rest.empty(); }
    std::string Peek() const;
    std::string Next();
    int Int();
    /// Takes the next word if it is that one.
    bool Take(std::string_view word);
    /// All that is left, perhaps nothing.
    std::string Rest();

private:
    std::string _rest;
};

} // namespace drevan::sandbox
