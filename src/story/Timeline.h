#pragma once
// A story told as data: a list of steps read from a file of assets/story/, played
// in order by a TimelinePlayer. A "wait" step waits that many seconds of game time;
// every other step happens at once, in the order written, and is carried out by
// the component that plays the file (the castle's dialogue, the intro).
//
//   {"for": "ChaseCastleDialogue", "steps": [{"bars": "show"}, {"wait": 1.2}, {"say": 0}, {"call": "spawnBoss"}]}
//
// What a file may say is its player's vocabulary: each step is one word with its
// value (a number of seconds, a whole number, or a name from a list), plus the
// further keys that word needs ("by": "left" beside a "say"). A file that says
// anything else is a content error naming the file and the step.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace story {

struct Step {
    std::string op;     // the step's word: "wait", "say", "call", ...
    std::string name;   // its value when it is a name
    float seconds = 0;  // its value when it is a time (as the literal was written, a float)
    int whole = 0;      // its value when it is a whole number
    std::map<std::string, std::string> with;  // the further keys, as written (numbers as their digits)
    int number = 0;     // where it stands in the file, from 1

    int wholeWith(const std::string& key) const;
};

// What a further key or a step's own value must be.
struct StepValue {
    enum Kind { Seconds, Whole, Name } kind = Name;
    std::set<std::string> names;  // for a Name: the allowed ones (none listed: any non-empty name)
};

struct StepWord {
    StepValue value;
    std::map<std::string, StepValue> with;  // further keys, every one required
};

// The words one player understands ("wait" is always one).
struct Vocabulary {
    std::string player;  // the file's "for"
    std::map<std::string, StepWord> words;
};

class Timeline {
public:
    std::string file;  // as shown in errors, "story/intro.json"
    std::vector<Step> steps;

    // Reads assets/<file>; throws eng::ContentError "<file>: step N (word): what" at the first fault.
    static Timeline load(const std::string& file, const Vocabulary& words);
    // Every fault of the file, one line each (none: it is whole).
    static std::vector<std::string> problems(const std::string& file, const Vocabulary& words);

private:
    static Timeline read(const std::string& file, const Vocabulary& words, std::vector<std::string>& faults);
};

}  // namespace story
