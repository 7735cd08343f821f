#include "mechanism/hub/RunnerState.h"

#include "engine/serialize/ComponentRegistry.h"

using Vesk::Mechanism::RunnerState;

// Behaviours configured in controllers name a runner state by its member name.
VESK_REGISTER_ENUM(RunnerState, "Vesk.Mechanism.RunnerState", {"none", RunnerState::none}, {"Wait", RunnerState::Wait},
                   {"Lead", RunnerState::Lead}, {"OverLead", RunnerState::OverLead}, {"Steal", RunnerState::Steal},
                   {"Returnbase", RunnerState::Returnbase}, {"OverLeadReturn", RunnerState::OverLeadReturn},
                   {"Hold", RunnerState::Hold}, {"stealcancel_return", RunnerState::stealcancel_return},
                   {"Run", RunnerState::Run}, {"HalfWay", RunnerState::HalfWay},
                   {"HalfWayReturn", RunnerState::HalfWayReturn}, {"Reach", RunnerState::Reach},
                   {"Turn", RunnerState::Turn}, {"MoveStop", RunnerState::MoveStop}, {"TagUp", RunnerState::TagUp},
                   {"MoveDugOut", RunnerState::MoveDugOut}, {"total", RunnerState::total})
