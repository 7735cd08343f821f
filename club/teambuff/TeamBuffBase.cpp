/*
 * Reads the owned buff's row, giving 0 without one, and turns its timer into remaining seconds.
 */
#include "club/teambuff/TeamBuffBase.h"

#include "tables/progression/TeamBuffTBL.h"

int TeamBuffBase::prevBuffTID() const { return row_ ? row_->prevBuffTID : 0; }

int TeamBuffBase::totalRemainSeconds() const { return row_ ? row_->upgradeRemainTime : 0; }

double TeamBuffBase::reaminSeconds() const { return timer_.isExpire() ? 0.0 : timer_.totalSeconds(); }
