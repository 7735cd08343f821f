#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The short authoring form of a controller, one declaration a line, turned into the
// controller document (docs/animator-format.md describes both):
//   controller Runner
//   param Speed float 1
//   layer ATTACKER ik
//   clip run 0.8 loop move 0,0,4
//   event run 0.4 OnFoot int 1
//   state ATTACKER.RUN.run clip run multiplier Speed
//   behaviour ATTACKER.RUN Vesk.Mechanism.RunEnd calibrate=true
//   go ATTACKER.RUN.run -> exit exit 1 when !bLoop
// State machines are made from the state paths. Problems are logged as "<source>:<line>: ..."
// and give no document, so a half-written controller is never produced.
class ControllerScript {
public:
    // The document as indented JSON text; nullopt when the description has errors.
    static std::optional<std::string> Compile(std::string_view text, std::string_view source);
};

}  // namespace Engine
