/*
 * Walks the argument list with one index, at_, and looks each name up among the listed options.
 * done_ stays at OPTION while reading can go on; the end, a help request or a fault set through
 * fail() changes it for good. A value given as a separate word moves the index a second time.
 */
#include "cli/OptionReader.h"

#include <utility>

namespace cli {

OptionReader::OptionReader(std::vector<std::string> args, std::vector<OptionSpec> options)
    : args_(std::move(args)), options_(std::move(options)) {}

const OptionSpec* OptionReader::find(const std::string& name) const {
    for (const OptionSpec& option : options_) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

OptionReader::Step OptionReader::fail(std::string message) {
    error_ = std::move(message);
    done_ = Step::ERROR;
    return done_;
}

OptionReader::Step OptionReader::step() {
    if (done_ != Step::OPTION) return done_;
    if (at_ >= args_.size()) {
        done_ = Step::END;
        return done_;
    }
    const std::string& given = args_[at_++];
    name_ = given;
    value_.clear();
    bool hasValue = false;
    const std::size_t eq = given.find('=');
    // Only a word starting with "--" is split, at its first '=': "--report=a=b" gives the name
    // "--report" and the value "a=b".
    if (given.rfind("--", 0) == 0 && eq != std::string::npos) {
        value_ = given.substr(eq + 1);
        name_ = given.substr(0, eq);
        hasValue = true;
    }
    if (name_ == "--help" || name_ == "-h") {
        done_ = Step::HELP;
        return done_;
    }
    const OptionSpec* option = find(name_);
    if (!option) return fail("unknown option '" + given + "'");
    if (!option->takesValue) {
        if (hasValue) return fail("option " + name_ + " takes no value");
        return Step::OPTION;
    }
    if (!hasValue) {
        if (at_ >= args_.size()) return fail("option " + name_ + " needs a value");
        value_ = args_[at_++];
    }
    return Step::OPTION;
}

}  // namespace cli
