#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace nw::playtest {

/// A line that did not hold, or could not be understood.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class UnknownObject : public Failure {
public:
    using Failure::Failure;
};

/// The words of one line, taken from the left. Asking for one that is missing or of the wrong kind is a `Failure`.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return next_ == words_.size(); }
    const std::string& peek() const;
    std::string text();
    /// Whether the word last taken stood in quotes.
    bool was_quoted() const { return words_.at(next_ - 1).quoted; }
    float number();
    int integer();
    Vec3 vector();
    /// Takes the next word if it is this one.
    bool accept(std::string_view word);
    void expect_end() const;

private:
    struct Word {
        std::string text;
        bool quoted;
    };

    std::vector<Word> words_;
    std::size_t next_ = 0;
};

/// "1,2.5,3" as numbers; empty when the text is anything else.
std::vector<double> numbers_in(std::string_view text);

}  // namespace nw::playtest
