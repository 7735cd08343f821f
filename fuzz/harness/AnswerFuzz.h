#pragma once

#include <cstdint>
#include <span>

namespace Net {

// What one pass of arbitrary bytes through the game server's login, bulk load, card, roster and
// season answers (and the match server's season events and relayed mechanism records) gave.
struct AnswerFuzzSummary {
    int answers = 0;   // answers handed to their readers
    int refused = 0;   // answers whose reader threw, as a short or malformed body does
    bool login = false;  // the bulk loads counted to the login
};

// The fuzz targets' entry for game-server answers: the club's managers are emptied as before a
// login, then `data` is cut into answers, each a u16 message number, a u16 body length and the
// body (cut short at the end of the input), and each is handed to its `GProtocol::OnRecv_*`
// reader, which fills the managers as at a login. A number that names none of these answers
// picks one by its value. A reader's exception is caught as the client's dispatch catches it.
// Needs the design tables loaded (the cards, items and uniforms are looked up in them).
AnswerFuzzSummary FuzzAnswerBytes(std::span<const std::uint8_t> data);

}  // namespace Net
