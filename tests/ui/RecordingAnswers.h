#pragma once

#include "ui/framework/ScreenAnswers.h"

#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace UITest {

// A stand-in for the shell's answer source: keeps what screens register, one page per slot and
// answer as the page table does, and answers as the dispatch would.
class RecordingAnswers : public IAnswerSource {
public:
    struct Page {
        UI screen;
        Net::PROTOCOL_TYPE answer;
        std::function<void(const std::any&)> run;
    };

    void On(UI screen, Net::PROTOCOL_TYPE answer, std::function<void(const std::any&)> run) override {
        for (Page& page : pages)
            if (page.screen == screen && page.answer == answer) {
                page.run = std::move(run);
                return;
            }
        pages.push_back({screen, answer, std::move(run)});
    }
    void Clear(UI screen) override {
        std::erase_if(pages, [screen](const Page& page) { return page.screen == screen; });
        cleared.push_back(screen);
    }

    // Runs the pages registered for the answer when it starts (a page may clear its slot), and
    // answers how many ran.
    int Answer(Net::PROTOCOL_TYPE answer, const std::any& body = {}) {
        std::vector<std::function<void(const std::any&)>> due;
        for (const Page& page : pages)
            if (page.answer == answer) due.push_back(page.run);
        for (const auto& run : due) run(body);
        return static_cast<int>(due.size());
    }
    template <class T>
    int Answer(Net::PROTOCOL_TYPE answer, std::shared_ptr<T> body) {
        return Answer(answer, std::any(std::move(body)));
    }

    // Runs only that slot's page of the answer; false when it has none.
    bool AnswerTo(UI screen, Net::PROTOCOL_TYPE answer, const std::any& body = {}) {
        for (const Page& page : pages)
            if (page.screen == screen && page.answer == answer) {
                const auto run = page.run;
                run(body);
                return true;
            }
        return false;
    }

    // The answers the slot has registered, in registration order.
    std::vector<Net::PROTOCOL_TYPE> Of(UI screen) const {
        std::vector<Net::PROTOCOL_TYPE> out;
        for (const Page& page : pages)
            if (page.screen == screen) out.push_back(page.answer);
        return out;
    }
    bool Has(UI screen, Net::PROTOCOL_TYPE answer) const {
        for (const Page& page : pages)
            if (page.screen == screen && page.answer == answer) return true;
        return false;
    }

    std::vector<Page> pages;
    std::vector<UI> cleared;
};

// A screen's answers bound to a recording source.
inline ScreenAnswers Bound(const std::shared_ptr<RecordingAnswers>& source, UI screen) { return ScreenAnswers(source, screen); }

}  // namespace UITest
