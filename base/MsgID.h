#pragma once

// The answer of a message box, passed to its answer handlers.
enum class MsgID { None = 0, Ok = 1, Cancel = 2 };
