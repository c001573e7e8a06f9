#pragma once

#include <string>
#include <vector>

namespace courtmark {

// A match's score sheet as it is printed, every text already written: a writer only lays it
// out. Made from the match's log by the sheet layer (sheet/score_sheet_model.h).
struct ScoreSheet {
    // A caption and what is written beside it; an empty text leaves the line to fill by hand.
    struct Field {
        std::string caption;
        std::string text;
        bool operator==(const Field&) const = default;
    };
    // One column of a game's rally grid: what each row holds (a score, the umpire's marks, or
    // nothing).
    struct Column {
        std::vector<std::string> cells;
        // A column of the umpire's marks rather than of a rally.
        bool mark = false;
        bool operator==(const Column&) const = default;
    };
    struct Game {
        std::string title;  // "Game 1"
        // The grid's rows: the players, each side's first-named player first; beside each its
        // part at the game's start ("S" the first server, "R" the first receiver, or nothing).
        std::vector<std::string> rows;
        std::vector<std::string> roles;
        // The start column (the opening score of the server and the receiver), then a column a
        // rally or a mark, in order.
        std::vector<Column> columns;
        // The score, the start and end times, the game's time, the shuttles used.
        std::vector<Field> facts;
        // The marks with their notes, in order ("W  ANN, warning for misconduct, at 4-3").
        std::vector<std::string> notes;
    };

    std::string title;
    std::vector<Field> header;
    std::vector<Game> games;
    std::string result;
    // The lines the officials sign on.
    std::vector<std::string> signatures;
    // The file the sheet is kept in ("courtmark-sheet-2026-12-24-1805.pdf").
    std::string fileName;
};

}  // namespace courtmark
