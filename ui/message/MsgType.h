#pragma once

// The buttons of a message box: OK only, Cancel only, or both.
enum class MsgType { Ok = 0, Cancel = 1, OkCancel = 2 };
