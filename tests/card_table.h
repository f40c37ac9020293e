// What the nineteen card programs must show, read from card_table.txt: the
// tests' own copy of the card sets and of the builds' layout values, typed
// apart from the programs' table. Needs Qt Core only.
#pragma once

#include "forms/colour.h"

#include <QString>

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace cardtable {

inline constexpr forms::Colour kPink = forms::rgb(255, 192, 255);   // a number, not marked
inline constexpr forms::Colour kRed = forms::rgb(255, 0, 0);        // a marked number
inline constexpr forms::Colour kWhite = forms::rgb(255, 255, 255);  // an empty cell
inline constexpr forms::Colour kGrey = forms::rgb(224, 224, 224);   // the card frames

// A cell's state, which only its fill colour holds.
enum class Cell { Empty, Pink, Red };

constexpr forms::Colour colourOf(Cell c) { return c == Cell::Red ? kRed : c == Cell::Pink ? kPink : kWhite; }

struct Card {
    int number = 0;
    std::array<int, 27> cells{};  // row by row, 0 for an empty cell
};

struct Build {
    int schedone = 0;
    Card first;
    Card second;
    int smorfiaTop = 0;  // twips
    int figureTop = 0;
    int frame5Left = 0;
};

struct Table {
    std::vector<Build> builds;                  // Schedone1 to Schedone19
    std::map<int, std::array<int, 3>> rows;     // cards whose rows do not hold five numbers each
};

namespace detail {

[[noreturn]] inline void malformed(const std::string& line)
{
    throw std::runtime_error("card_table.txt: cannot read \"" + line + "\"");
}

inline Card readCard(std::istringstream& in, const std::string& line)
{
    Card card;
    if (!(in >> card.number))
        malformed(line);
    std::size_t i = 0;
    for (std::string word; in >> word;) {
        if (word == "|")
            continue;
        if (i == card.cells.size())
            malformed(line);
        card.cells[i++] = word == "-" ? 0 : std::stoi(word);
    }
    if (i != card.cells.size())
        malformed(line);
    return card;
}

inline Table read()
{
    std::ifstream file(TOMBOLA_TESTS_DIR "/card_table.txt");
    if (!file)
        throw std::runtime_error("no " TOMBOLA_TESTS_DIR "/card_table.txt");
    Table table;
    table.builds.resize(19);
    for (int b = 1; b <= 19; ++b)
        table.builds[static_cast<std::size_t>(b - 1)].schedone = b;
    std::map<int, int> sameAs;
    for (std::string line; std::getline(file, line);) {
        std::istringstream in(line);
        std::string name, kind;
        if (!(in >> name) || name[0] == '#')
            continue;
        in >> kind;
        if (name == "rows") {
            std::array<int, 3>& counts = table.rows[std::stoi(kind)];
            if (!(in >> counts[0] >> counts[1] >> counts[2]))
                malformed(line);
            continue;
        }
        if (name.rfind("Schedone", 0) != 0)
            malformed(line);
        const int schedone = std::stoi(name.substr(8));
        if (schedone < 1 || schedone > 19)
            malformed(line);
        Build& b = table.builds[static_cast<std::size_t>(schedone - 1)];
        if (kind == "first") {
            b.first = readCard(in, line);
        } else if (kind == "second") {
            b.second = readCard(in, line);
        } else if (kind == "layout") {
            if (!(in >> b.smorfiaTop >> b.figureTop >> b.frame5Left))
                malformed(line);
        } else if (kind == "same") {
            std::string other;
            if (!(in >> other) || other.rfind("Schedone", 0) != 0)
                malformed(line);
            sameAs[schedone] = std::stoi(other.substr(8));
        } else {
            malformed(line);
        }
    }
    for (const auto& [schedone, other] : sameAs) {
        Build& b = table.builds[static_cast<std::size_t>(schedone - 1)];
        b.first = table.builds[static_cast<std::size_t>(other - 1)].first;
        b.second = table.builds[static_cast<std::size_t>(other - 1)].second;
    }
    for (const Build& b : table.builds)
        if (b.first.number == 0 || b.second.number == 0 || b.frame5Left == 0)
            throw std::runtime_error("card_table.txt: Schedone" + std::to_string(b.schedone) + " is incomplete");
    return table;
}

} // namespace detail

inline const Table& table()
{
    static const Table t = detail::read();
    return t;
}

inline const std::vector<Build>& builds() { return table().builds; }

// Schedone1 to Schedone19.
inline const Build& build(int schedone) { return builds().at(static_cast<std::size_t>(schedone - 1)); }

// The numbers in rows 0, 1 and 2 of the card.
inline std::array<int, 3> rowCounts(int cardNumber)
{
    const auto it = table().rows.find(cardNumber);
    return it == table().rows.end() ? std::array<int, 3>{5, 5, 5} : it->second;
}

// "Cartella", four blanks, "N°", one blank, the number.
inline QString title(int cardNumber) { return QStringLiteral(u"Cartella    N\u00b0 %1").arg(cardNumber); }

inline std::string name(const Build& b) { return "Schedone" + std::to_string(b.schedone); }

} // namespace cardtable
