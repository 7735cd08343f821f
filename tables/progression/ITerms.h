#pragma once

namespace Campaign {

// What a campaign chapter's terms are tested against; the chapter object answers with the
// account level and the team rating.
class ITerms {
public:
    virtual ~ITerms() = default;

    virtual int chapterID() const = 0;
    virtual int clearStage() const = 0;
    virtual int teamLv() const = 0;
    virtual int teamRating() const = 0;
};

}  // namespace Campaign
