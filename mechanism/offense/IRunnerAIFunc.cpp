#include "mechanism/offense/IRunnerAIFunc.h"

namespace Vesk::Mechanism {

namespace {

IRunnerAIFunc*& Installed() {
    static IRunnerAIFunc* functions = nullptr;
    return functions;
}

}  // namespace

void IRunnerAIFunc::Install(IRunnerAIFunc* functions) { Installed() = functions; }
IRunnerAIFunc* IRunnerAIFunc::Get() { return Installed(); }

}  // namespace Vesk::Mechanism
