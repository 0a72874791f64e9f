#pragma once
// Reads a program's command line one option at a time, as the desktop programs and the
// tools take them: "--name value" or "--name=value" for an option that takes a value,
// "--name" alone for a flag, "--help" or "-h" for the help text. Reading stops at the first
// fault with the line the programs print: an unknown option (anything not listed, plain
// words included), a flag given a value, an option's value missing.
//
// The caller checks each value as it reads it, so a bad value is reported before anything
// that follows it on the line, and "--help" after a fault is never reached.

#include <string>
#include <vector>

namespace cli {

struct OptionSpec {
    std::string name;  // with its dashes: "--hands"
    bool takesValue;
};

class OptionReader {
public:
    enum class Step { OPTION, END, HELP, ERROR };

    OptionReader(std::vector<std::string> args, std::vector<OptionSpec> options);

    // Reads the next option: OPTION with name() and value() set (an empty value for a
    // flag), END after the last one, HELP, or ERROR with error() set. Once it has said
    // END, HELP or ERROR it says so again.
    Step step();
    // step() for a loop: true while it gives an option. Afterwards wantsHelp() and
    // failed() tell why it stopped.
    bool next() { return step() == Step::OPTION; }
    bool wantsHelp() const { return done_ == Step::HELP; }
    bool failed() const { return done_ == Step::ERROR; }

    const std::string& name() const { return name_; }
    const std::string& value() const { return value_; }
    const std::string& error() const { return error_; }

private:
    Step fail(std::string message);
    const OptionSpec* find(const std::string& name) const;

    std::vector<std::string> args_;
    std::vector<OptionSpec> options_;
    std::size_t at_ = 0;
    Step done_ = Step::OPTION;  // OPTION while more may come
    std::string name_;
    std::string value_;
    std::string error_;
};

}  // namespace cli
