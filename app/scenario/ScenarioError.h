#pragma once
// The two ways a scenario line can go wrong: it cannot run (exit 2), or it ran and what it
// expected did not hold (exit 1). The runner adds the file and line when it reports them.

#include <stdexcept>
#include <string>

namespace scenario {

// A line that cannot run: unknown verb, bad argument, missing or ambiguous object.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An expectation that did not hold; reported as "expected …, got …".
class ExpectationFailure : public std::runtime_error {
public:
    ExpectationFailure(std::string expected, std::string got)
        : std::runtime_error("expected " + expected + ", got " + got),
          expected_(std::move(expected)), got_(std::move(got)) {}
    const std::string& expected() const { return expected_; }
    const std::string& got() const { return got_; }

private:
    std::string expected_, got_;
};

}  // namespace scenario
