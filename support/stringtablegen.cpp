// Build-time tool: turns strings.txt (UTF-8, one quoted text per id) into the C++
// source of the library's string table, Windows-1252 bytes sorted by id.
//
//   stringtablegen <strings.txt> <output.cpp>
//
// It refuses the whole file on the first fault (bad line, id out of order, empty or
// overlong text, a character Windows-1252 cannot hold), so a broken table never builds.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr unsigned kMaxId = 65535;
constexpr std::size_t kMaxLength = 232;

struct Entry {
    unsigned id = 0;
    std::string bytes; // Windows-1252
    int line = 0;
};

struct Fault {
    std::string what;
};

// Windows-1252 code of a Unicode code point, or nothing when it has none.
std::optional<unsigned char> toCp1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    // 0x80 to 0x9F: the characters Windows-1252 puts where Latin-1 has controls.
    static constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    for (unsigned i = 0; i < 32; ++i) {
        if (kHigh[i] != 0 && kHigh[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// Decodes one UTF-8 sequence at text[pos], advancing pos.
char32_t nextCodePoint(std::string_view text, std::size_t &pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        throw Fault{"invalid UTF-8"};
    }
    ++pos;
    for (int i = 0; i < extra; ++i, ++pos) {
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80)
            throw Fault{"invalid UTF-8"};
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos]) & 0x3F);
    }
    return cp;
}

// The quoted part of a line: escapes resolved, converted to Windows-1252.
std::string parseText(std::string_view quoted)
{
    std::string out;
    std::size_t pos = 0;
    while (pos < quoted.size()) {
        char32_t cp = 0;
        if (quoted[pos] == '\\') {
            if (pos + 1 >= quoted.size())
                throw Fault{"lone backslash"};
            switch (quoted[pos + 1]) {
            case 'n':
                cp = U'\n';
                break;
            case '\\':
                cp = U'\\';
                break;
            case '"':
                cp = U'"';
                break;
            default:
                throw Fault{std::string("unknown escape \\") + quoted[pos + 1]};
            }
            pos += 2;
        } else if (quoted[pos] == '"') {
            throw Fault{"unescaped quote inside the text"};
        } else {
            cp = nextCodePoint(quoted, pos);
        }
        if (cp < 0x20 && cp != U'\n')
            throw Fault{"control character in the text"};
        const auto byte = toCp1252(cp);
        if (!byte)
            throw Fault{"character U+" + [cp] {
                char buf[16];
                std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(cp));
                return std::string(buf);
            }() + " has no Windows-1252 code"};
        out.push_back(static_cast<char>(*byte));
    }
    return out;
}

std::optional<Entry> parseLine(std::string line, int number)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#')
        return std::nullopt;

    std::size_t pos = first;
    unsigned long id = 0;
    const std::size_t digitsStart = pos;
    while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9') {
        id = id * 10 + static_cast<unsigned>(line[pos] - '0');
        if (id > kMaxId)
            throw Fault{"id above 65535"};
        ++pos;
    }
    if (pos == digitsStart)
        throw Fault{"line does not start with an id"};
    if (id == 0)
        throw Fault{"id 0"};
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
    const auto last = line.find_last_not_of(" \t");
    if (pos >= line.size() || line[pos] != '"' || last <= pos || line[last] != '"')
        throw Fault{"text must stand in double quotes"};
    // The closing quote must not be an escaped one.
    std::size_t backslashes = 0;
    for (std::size_t i = last; i > pos + 1 && line[i - 1] == '\\'; --i)
        ++backslashes;
    if (backslashes % 2 != 0)
        throw Fault{"text must stand in double quotes"};

    Entry entry;
    entry.id = static_cast<unsigned>(id);
    entry.line = number;
    entry.bytes = parseText(std::string_view(line).substr(pos + 1, last - pos - 1));
    if (entry.bytes.empty())
        throw Fault{"empty text"};
    if (entry.bytes.size() > kMaxLength)
        throw Fault{"text longer than 232 characters"};
    return entry;
}

// One text as a C++ string literal; octal escapes keep the bytes exact.
std::string literal(const std::string &bytes)
{
    std::string out = "\"";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += static_cast<char>(b);
        } else if (b >= 0x20 && b < 0x7F) {
            out += static_cast<char>(b);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", b);
            out += buf;
        }
    }
    out += '"';
    return out;
}

std::string generate(const std::vector<Entry> &entries)
{
    std::ostringstream out;
    out << "// Generated by stringtablegen from strings.txt. Do not edit.\n"
           "#include \"support/stringtabledata.h\"\n\n"
           "namespace pluxol {\n\n"
           "const char kStringBytes[] =\n";
    for (const auto &e : entries)
        out << "    " << literal(e.bytes) << " // " << e.id << "\n";
    out << "    \"\";\n\n"
           "const StringEntry kStringEntries[] = {\n";
    std::size_t offset = 0;
    for (const auto &e : entries) {
        out << "    {" << e.id << ", " << e.bytes.size() << ", " << offset << "},\n";
        offset += e.bytes.size();
    }
    out << "};\n\n"
           "const std::size_t kStringCount = "
        << entries.size() << ";\n\n} // namespace pluxol\n";
    return out.str();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: stringtablegen <strings.txt> <output.cpp>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot open\n";
        return 1;
    }
    std::vector<Entry> entries;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        try {
            auto entry = parseLine(line, number);
            if (!entry)
                continue;
            if (!entries.empty() && entry->id <= entries.back().id)
                throw Fault{"id " + std::to_string(entry->id) + " does not ascend (line " +
                            std::to_string(entries.back().line) + " has " +
                            std::to_string(entries.back().id) + ")"};
            entries.push_back(std::move(*entry));
        } catch (const Fault &fault) {
            std::cerr << argv[1] << ":" << number << ": " << fault.what << "\n";
            return 1;
        }
    }
    if (entries.empty()) {
        std::cerr << argv[1] << ": no texts\n";
        return 1;
    }
    const std::string source = generate(entries);
    std::ofstream outFile(argv[2], std::ios::binary | std::ios::trunc);
    outFile << source;
    if (!outFile) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
