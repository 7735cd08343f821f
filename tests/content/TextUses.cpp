/*
 * Finds the text ids that C++ sources ask for, and counts the arguments a text takes. Each source
 * is cut into tokens and read once with a stack of open brackets; a number inside a call waits in
 * that call's frame until the closing bracket, when the callee's name and the argument count
 * decide whether it is an id and what it is formatted with. Numbers outside calls are judged at
 * once, by the name they are assigned to or by the caller's isText. Named ids are remembered only
 * within one source, so a definition has to come before its use.
 */
#include "tests/content/TextUses.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>

namespace Census {

// Gives the highest index plus one, not the number of placeholders: in "{1:n0} / {0,5}" index 1
// sets the count to 2 and index 0 leaves it there. What follows the digits, such as ":n0", is not
// looked at.
int Placeholders(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        // "{{" stands for a literal brace. Both are stepped over, so the "0" of "{{0}}" is never
        // taken for an index.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        int index = 0;
        bool digits = false;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            index = index * 10 + (text[j] - '0');
            digits = true;
            ++j;
        }
        // A brace without digits after it, as in "{}" or "{name}", counts as nothing.
        if (digits) count = std::max(count, index + 1);
    }
    return count;
}

namespace {

// Ids of texts are six or seven digits; the content's own ids start at 900000, below it only a
// text call or a text's name makes a literal an id.
constexpr long IdLow = 100000;
// Both limits are themselves allowed.
constexpr long IdHigh = 2999999;
constexpr long ContentLow = 900000;

// Punctuation is a single character each, so "::" and "==" arrive as two tokens and the scan has
// to look at the neighbours to recognise them.
struct Token {
    enum class Kind { Ident, Number, Punct } kind;
    std::string text;
    int line;
};

// Identifiers, whole numbers and punctuation; comments, string and character literals and
// preprocessor lines are left out.
std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    int line = 1;
    // Stays true across leading blanks, so an indented "#" still opens a preprocessor line, while
    // a "#" further along a line is plain punctuation.
    bool lineStart = true;
    std::size_t i = 0;
    // Called with i on the opening quote, and leaves it just past the closing one.
    auto skipQuoted = [&](char quote) {
        ++i;
        while (i < s.size() && s[i] != quote) {
            // The character after a backslash is passed over unseen, so \" does not end the
            // literal.
            if (s[i] == '\\') ++i;
            else if (s[i] == '\n') ++line;
            ++i;
        }
        ++i;
    };
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (lineStart && c == '#') {
            while (i < s.size() && s[i] != '\n') {
                // A backslash at the line's end carries the directive on. That line break is
                // consumed here, so it is counted here; the final one is left to the main loop,
                // which counts it and sets lineStart again.
                if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
            continue;
        }
        lineStart = false;
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            i += 2;
            while (i + 1 < s.size() && !(s[i] == '*' && s[i + 1] == '/')) {
                if (s[i] == '\n') ++line;
                ++i;
            }
            i += 2;
            continue;
        }
        // Has to come before the identifier branch, which would take the R as a name and leave the
        // body to the escape rules of ordinary strings. For R"x(...)x" the text between quote and
        // bracket is "x", so the end sought is )x".
        if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"') {
            const std::size_t open = s.find('(', i);
            const std::string close = ")" + std::string(s.substr(i + 2, open - i - 2)) + "\"";
            const std::size_t end = s.find(close, open);
            // The body is skipped in one jump, so its line breaks are counted separately to keep
            // later line numbers right.
            for (std::size_t k = i; k < end && k < s.size(); ++k) line += s[k] == '\n';
            i = end == std::string_view::npos ? s.size() : end + close.size();
            continue;
        }
        if (c == '"' || c == '\'') {
            // A digit separator is a quote between digits, not a character literal.
            if (c == '\'' && !out.empty() && out.back().kind == Token::Kind::Number && i > 0 &&
                std::isdigit(static_cast<unsigned char>(s[i - 1]))) {
                ++i;
                continue;
            }
            skipQuoted(c);
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t j = i;
            while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) ++j;
            out.push_back({Token::Kind::Ident, std::string(s.substr(i, j - i)), line});
            i = j;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t j = i;
            while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '.' || s[j] == '\'')) ++j;
            // Letters and dots stay in the token, so "1.5f" or "0x10" is one token that
            // WholeNumber refuses, not a number with leftovers. Separators are removed: 1000'009
            // becomes "1000009".
            std::string number(s.substr(i, j - i));
            number.erase(std::remove(number.begin(), number.end(), '\''), number.end());
            out.push_back({Token::Kind::Number, number, line});
            i = j;
            continue;
        }
        out.push_back({Token::Kind::Punct, std::string(1, c), line});
        ++i;
    }
    return out;
}

// Refuses suffixes, hex and fractions, since every character must be a digit. The limit of nine
// digits keeps the value under 999999999 and so within a 32-bit long, so stol cannot overflow.
std::optional<long> WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return std::stol(text);
}

bool Contains(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// A name that says it holds a text: "NoBuffString", "PanelTitle", "TabStrings", "Captions".
bool TextLikeName(std::string_view name) {
    // The match is by case and anywhere in the name, so "Captions" counts and "captions" does not.
    // The list serves both callees and assigned names; a new word here widens both.
    for (std::string_view part : {"String", "Str", "Text", "Title", "Caption", "Msg", "Message", "Toast", "Desc",
                                  "Name", "Label", "Notice", "Tip", "Header", "Tab"}) {
        if (Contains(name, part)) return true;
    }
    return false;
}

// Where a text call takes its id, and how many of its arguments after the id format the text.
struct TextCall {
    // Counted from zero; -1 means that the id may stand at any argument.
    int idArg = 0;
    // Rest gives the number of arguments after the id; Unknown leaves the use without a count, and
    // its text's placeholders are then not checked.
    enum class Args { Rest, Unknown } args = Args::Unknown;
};

// The exact names are tried first: "SetText" also contains "Text", and the general rule at the end
// would lose both the id's position and the argument count.
std::optional<TextCall> TextCallOf(std::string_view qualifier, std::string_view name) {
    // A text asked for plain may be a format the caller fills later, so its arguments are unknown.
    if (name == "GetString") return TextCall{0, TextCall::Args::Unknown};
    if (name == "GetStringFormat") return TextCall{0, TextCall::Args::Rest};
    if (name == "SetText") return TextCall{1, TextCall::Args::Rest};
    if (name == "Set" && qualifier == "UnitStringUI") return TextCall{2, TextCall::Args::Rest};
    if (qualifier == "ToastUI" || qualifier == "ToolTipUI" || qualifier == "MessageBoxUI" || qualifier == "MessageUI")
        return TextCall{-1, TextCall::Args::Unknown};
    if (TextLikeName(name)) return TextCall{-1, TextCall::Args::Unknown};
    // Not a text call: a number inside it then counts only if it is a known text.
    return std::nullopt;
}

// A number seen inside a call, held back because the number of arguments is known only when the
// call closes.
struct Candidate {
    int id;
    int line;
    int arg;  // the argument of the innermost call it stands in
};

// One open bracket of any kind. The callee is set just for a "(" that directly follows a name, and
// arg grows with each comma at this level, so commas in nested brackets do not shift it.
struct Frame {
    char open;
    std::string qualifier;
    std::string callee;
    int arg = 0;
    // Tells "f()" from "f(x)", which both have arg 0.
    bool empty = true;
    std::vector<Candidate> ids;
};

}  // namespace

std::vector<TextUse> ScanSource(std::string_view source, const std::string& place, const std::string& file,
                                const std::function<bool(int)>& isText) {
    const std::vector<Token> tokens = Tokenize(source);
    std::vector<TextUse> uses;
    // Names given an id earlier in this source, so that a call using the name can be matched to
    // the number.
    std::map<std::string, int, std::less<>> constants;
    std::vector<Frame> frames;
    std::string assigned;  // the name a statement assigns, while its initializer is read
    auto where = [&](int line) { return file + ":" + std::to_string(line); };
    auto add = [&](int id, int line, std::optional<int> args) { uses.push_back({id, place, where(line), args, false}); };

    auto closeCall = [&](const Frame& frame) {
        const std::optional<TextCall> call = TextCallOf(frame.qualifier, frame.callee);
        // For SetText(label, 1000001, kind) there are two commas, so count is 3; the id is
        // argument 1, which leaves 3 - 1 - 1 = 1 formatting argument.
        const int count = frame.empty ? 0 : frame.arg + 1;
        for (const Candidate& c : frame.ids) {
            std::optional<int> args;
            // The weakest ground, used for any call: the number is a known text in the content's
            // range.
            bool asked = isText(c.id) && c.id >= ContentLow;
            if (call && call->idArg == c.arg) {
                // At the id's own argument the number is asked for even if no text has it. This is
                // how an id without a text gets into the census at all.
                asked = true;
                if (call->args == TextCall::Args::Rest) args = count - c.arg - 1;
            } else if (call && call->idArg == -1 && c.id >= ContentLow) {
                asked = true;
            }
            if (asked) add(c.id, c.line, args);
        }
    };
    // Null when a "{" or "[" is innermost, so numbers in a braced list inside a call are judged
    // like numbers outside calls. The pointer holds only until the next bracket opens or closes.
    auto innermostCall = [&]() -> Frame* {
        return !frames.empty() && frames.back().open == '(' ? &frames.back() : nullptr;
    };

    for (std::size_t t = 0; t < tokens.size(); ++t) {
        const Token& tok = tokens[t];
        const Token* prev = t > 0 ? &tokens[t - 1] : nullptr;
        const Token* next = t + 1 < tokens.size() ? &tokens[t + 1] : nullptr;
        auto isPunct = [](const Token* k, char c) { return k && k->kind == Token::Kind::Punct && k->text[0] == c; };
        // Done before a new frame is pushed, so an opening bracket counts as content of the one
        // around it and "f({})" has one argument.
        if (!frames.empty() && !(tok.kind == Token::Kind::Punct && (tok.text == ")" || tok.text == "}" || tok.text == "]")))
            frames.back().empty = false;

        if (tok.kind == Token::Kind::Punct) {
            const char c = tok.text[0];
            if (c == '(' || c == '{' || c == '[') {
                Frame frame{c, {}, {}, 0, true, {}};
                if (c == '(' && prev && prev->kind == Token::Kind::Ident) {
                    frame.callee = prev->text;
                    // Only the nearest qualifier is kept: in Unit::UnitStringUI::Set( it is
                    // UnitStringUI, four tokens before the bracket, with the two colons between.
                    if (t >= 4 && isPunct(&tokens[t - 2], ':') && isPunct(&tokens[t - 3], ':') &&
                        tokens[t - 4].kind == Token::Kind::Ident)
                        frame.qualifier = tokens[t - 4].text;
                }
                frames.push_back(std::move(frame));
            } else if (c == ')' || c == '}' || c == ']') {
                // A closing bracket without an opening one is ignored. Inner calls close first, so
                // in Format(GetString(1000005), kind) the id is judged by GetString and never
                // reaches Format.
                if (!frames.empty()) {
                    const Frame frame = std::move(frames.back());
                    frames.pop_back();
                    if (frame.open == '(') closeCall(frame);
                }
            } else if (c == ',') {
                if (!frames.empty()) ++frames.back().arg;
            } else if (c == ';') {
                // The semicolons in the head of a for loop stand inside "(" and do not end the
                // statement.
                if (!innermostCall()) assigned.clear();
            } else if (c == '=' && !isPunct(next, '=') && !isPunct(prev, '=') && !isPunct(prev, '!') &&
                       !isPunct(prev, '<') && !isPunct(prev, '>') && !innermostCall()) {
                // "Name = ..." or "Name[] = {...}": the statement's initializer is the name's.
                std::size_t k = t;
                // Steps back over empty brackets, so "Captions[] = {" gives the name Captions.
                while (k > 0 && tokens[k - 1].kind == Token::Kind::Punct && (tokens[k - 1].text == "]" || tokens[k - 1].text == "["))
                    --k;
                if (k > 0 && tokens[k - 1].kind == Token::Kind::Ident) assigned = tokens[k - 1].text;
            }
            continue;
        }

        if (tok.kind == Token::Kind::Ident) {
            // A named id handed to a text call is asked for with that call's arguments.
            auto it = constants.find(tok.text);
            Frame* call = innermostCall();
            if (it != constants.end() && call && !isPunct(prev, '.') && !isPunct(next, '(') && !isPunct(next, '+') &&
                !isPunct(prev, '+')) {
                // Only calls with a fixed id position take a named id. For those with -1 this
                // never matches; the id was already added where the name was defined.
                if (const auto text = TextCallOf(call->qualifier, call->callee); text && text->idArg == call->arg)
                    call->ids.push_back({it->second, tok.line, call->arg});
            }
            continue;
        }

        const std::optional<long> value = WholeNumber(tok.text);
        // Drops numbers outside the id range along with those WholeNumber refused.
        if (!value || *value < IdLow || *value > IdHigh) continue;
        // A range's base ("1050057 + kind"), a bound or a product is not itself an id.
        auto arithmetic = [&](const Token* k) {
            return k && k->kind == Token::Kind::Punct && (k->text == "+" || k->text == "-" || k->text == "*" ||
                                                          k->text == "/" || k->text == "%" || k->text == "<" ||
                                                          k->text == ">");
        };
        if (arithmetic(prev) || arithmetic(next)) continue;
        const int id = static_cast<int>(*value);
        if (Frame* call = innermostCall()) {
            call->ids.push_back({id, tok.line, call->arg});
        } else if (!assigned.empty() && TextLikeName(assigned)) {
            // isText is not asked, so a text-like name holding an id that has no text is still
            // recorded and can be reported missing. In an array each element is added, and the
            // name keeps the last one.
            constants[assigned] = id;
            add(id, tok.line, std::nullopt);
        } else if (isText(id) && *value >= ContentLow) {
            // The name does not sound like a text but the number is one, so it is remembered too,
            // and a later SetText with that name still gets its argument count.
            if (!assigned.empty()) constants[assigned] = id;
            add(id, tok.line, std::nullopt);
        }
    }
    return uses;
}

std::vector<TextUse> ScanFolders(const std::filesystem::path& root, const std::vector<std::string>& folders,
                                 const std::function<bool(int)>& isText) {
    std::vector<TextUse> uses;
    for (const std::string& folder : folders) {
        std::vector<std::filesystem::path> files;
        // A folder that does not exist makes the iterator throw, so a renamed folder cannot drop
        // out of the scan unnoticed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
        }
        // The order of directory entries is unspecified; with sorting, the uses follow the given
        // folders and then the paths.
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            std::ifstream in(path, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string relative = std::filesystem::relative(path, root).generic_string();
            // Dropping the extension makes ui/x.h and ui/x.cpp the one place "ui/x", while the
            // relative path with its extension still tells them apart in the reported line.
            std::string place = relative.substr(0, relative.rfind('.'));
            auto found = ScanSource(text, place, relative, isText);
            uses.insert(uses.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
        }
    }
    return uses;
}

}  // namespace Census
