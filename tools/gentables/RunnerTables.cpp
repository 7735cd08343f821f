#include "base/EnumNames.h"
#include "tables/motion/REventMotionData.h"
#include "tables/motion/RReachMotionData.h"
#include "tools/gentables/Csv.h"
#include "tools/gentables/Tables.h"

#include <string>
#include <vector>

namespace GenTables {

namespace {

using Vesk::Mechanism::REventMotion;
using Vesk::Mechanism::RReachMotion;

// A state's variants come before its catch-all row (-1), so each variant finds its own motion.
bool EventMotions(const std::filesystem::path& folder) {
    struct Event {
        REventMotion state;
        int variant;
        int detail;
        float time;
    };
    const std::vector<Event> events = {
        {REventMotion::Wait, -1, 0, 0.0f},        {REventMotion::Lead, 1, 1, 0.6f},
        {REventMotion::Lead, 2, 2, 0.9f},         {REventMotion::Lead, -1, 0, 0.8f},
        {REventMotion::OverLead, -1, 0, 1.0f},    {REventMotion::Returnbase, 1, 1, 0.9f},
        {REventMotion::Returnbase, -1, 0, 0.6f},  {REventMotion::OverLeadReturn, -1, 0, 0.8f},
        {REventMotion::Hold, -1, 0, 0.0f},        {REventMotion::Run, -1, 0, 0.0f},
        {REventMotion::HalfWay, -1, 0, 0.5f},     {REventMotion::HalfWayReturn, -1, 0, 0.5f},
        {REventMotion::Turn, -1, 0, 0.4f},        {REventMotion::MoveStop, -1, 0, 0.5f},
        {REventMotion::TagUp, -1, 0, 0.3f},       {REventMotion::MoveDugout, -1, 0, 0.0f},
        {REventMotion::Out, -1, 0, 1.2f},
    };
    Csv csv;
    int index = 1;
    for (const Event& e : events) {
        csv.Row({Num(index++), EnumName(e.state), Num(e.variant), Num(static_cast<int>(e.state)), Num(e.detail),
                 Num(e.time)});
    }
    return csv.Save(folder, "REventMotionData");
}

// Slides and overruns start a distance before the base; ceremonies and lead ends a time before.
bool ReachMotions(const std::filesystem::path& folder) {
    Csv csv;
    int index = 1;
    // By entry: the closing member shares its number with the last motion.
    for (const auto& [motion, member] : EnumTableOf<RReachMotion>().Entries()) {
        const std::string name(member);
        if (name == "None" || name == "total") continue;
        const bool slide = name.find("First") != std::string::npos || name.find("Sliding") != std::string::npos ||
                           name.find("PopUp") != std::string::npos;
        const bool byTime = name.find("Ceremony") != std::string::npos || name.find("Lead") != std::string::npos ||
                            (name.find("HomeBase") == 0 && !slide);
        const float act = byTime ? 0.3f : slide ? 3.0f : 1.0f;
        const float length = slide ? 1.2f : name.find("Ceremony") != std::string::npos ? 2.0f : 0.6f;
        // The spare parameter carries the motion's number as well.
        const int number = static_cast<int>(motion);
        csv.Row({name, Num(index++), Num(number), Num(number), byTime ? "TIME" : "DISTANCE", Num(act), Num(length)});
    }
    return csv.Save(folder, "RReachMotionData");
}

}  // namespace

bool WriteRunnerTables(const std::filesystem::path& folder) { return EventMotions(folder) && ReachMotions(folder); }

}  // namespace GenTables
