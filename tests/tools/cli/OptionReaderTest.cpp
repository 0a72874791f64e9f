/*
 * Feeds argument lists to an option reader and checks both ways of using it: step by step, with a
 * result for each call, and as a loop that runs while next() is true and is asked afterwards why
 * it ended. The tests share one table of known options. A read ends at the end of the arguments,
 * at a help request or at the first fault, and the arguments behind that point are not reported.
 */
#include "cli/OptionReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cli::OptionReader;
using Step = OptionReader::Step;

// The flag tells whether the option takes a value; one that does uses the text after its equals
// sign or else the whole next argument.
const std::vector<cli::OptionSpec> OPTIONS = {{"--hands", true}, {"--seed", true}, {"--quiet", false}};

// What a whole read gives: "name=value" for each option, then the closing step's text.
std::vector<std::string> readAll(const std::vector<std::string>& args) {
    OptionReader reader(args, OPTIONS);
    std::vector<std::string> seen;
    for (;;) {
        const Step step = reader.step();
        if (step == Step::OPTION) {
            // An option without a value must give an empty one here, not the value left from the
            // option before it: --hands 10 --quiet ends in "--quiet=".
            seen.push_back(reader.name() + "=" + reader.value());
            continue;
        }
        seen.push_back(step == Step::END ? "END" : step == Step::HELP ? "HELP" : "ERROR: " + reader.error());
        return seen;
    }
}

TEST(OptionReaderTest, ReadsOptionsInOrderAndStopsAtTheFirstFault) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{}, {"END"}},
        {{"--hands", "10", "--quiet"}, {"--hands=10", "--quiet=", "END"}},
        {{"--hands=10", "--seed="}, {"--hands=10", "--seed=", "END"}},
        {{"--seed", "--hands"}, {"--seed=--hands", "END"}},  // a value is taken as it comes
        {{"--hands", "5", "--help", "--bogus"}, {"--hands=5", "HELP"}},
        {{"-h"}, {"HELP"}},
        {{"--help=yes"}, {"HELP"}},
        {{"--bogus", "--help"}, {"ERROR: unknown option '--bogus'"}},
        {{"--bogus=3"}, {"ERROR: unknown option '--bogus=3'"}},
        {{"extra"}, {"ERROR: unknown option 'extra'"}},
        {{"-h=1"}, {"ERROR: unknown option '-h=1'"}},
        {{"--quiet=1"}, {"ERROR: option --quiet takes no value"}},
        {{"--hands"}, {"ERROR: option --hands needs a value"}},
        {{"--quiet", "--seed"}, {"--quiet=", "ERROR: option --seed needs a value"}},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        EXPECT_EQ(readAll(c.args), c.expected) << line;
    }
}

TEST(OptionReaderTest, TheClosingStepRepeats) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"--help"}, std::vector<std::string>{"--x"}}) {
        // Asking again after the end, a help request or a fault must give the same answer and not
        // read on.
        OptionReader reader(args, OPTIONS);
        const Step first = reader.step();
        EXPECT_EQ(reader.step(), first);
        EXPECT_EQ(reader.step(), first);
    }
}

// The loop form: options while next() is true, then why it stopped.
TEST(OptionReaderTest, NextLoopsOverTheOptionsAndTellsWhyItStopped) {
    struct Case {
        std::vector<std::string> args;
        int options;
        bool help, failed;
    };
    // In the third row --nope stops the loop after one option, so the --help behind it is not
    // reached and help stays false.
    const Case cases[] = {{{"--hands", "1", "--quiet"}, 2, false, false},
                          {{"--quiet", "--help"}, 1, true, false},
                          {{"--quiet", "--nope", "--help"}, 1, false, true},
                          {{}, 0, false, false}};
    for (const Case& c : cases) {
        OptionReader reader(c.args, OPTIONS);
        int options = 0;
        while (reader.next()) ++options;
        EXPECT_EQ(options, c.options) << c.args.size();
        EXPECT_EQ(reader.wantsHelp(), c.help) << c.args.size();
        EXPECT_EQ(reader.failed(), c.failed) << c.args.size();
        EXPECT_EQ(reader.error().empty(), !c.failed) << c.args.size();
    }
}

}  // namespace
