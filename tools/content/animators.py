#!/usr/bin/env python3
"""Writes the players' animator controllers:

  data/resources/Player/Animator/PlayerCommon/Defence/Animator_DEF.controller.json  (layer DEFENDER)
  data/resources/Player/Animator/PlayerCommon/Offense/Animator_OFF.controller.json  (layer ATTACKER)

Motions that the mechanism plays by number (catch, throw, catch of a throw, tag, runner event and
reach motions) get one state each, with a clip whose length is the one the motion tables in
data/bundles/tbl give, so edit the tables first and run this again:

  python3 tools/content/animators.py
"""

import csv
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TBL = os.path.join(ROOT, "data", "bundles", "tbl")
OUT = os.path.join(ROOT, "data", "resources", "Player", "Animator", "PlayerCommon")

M = "Vesk.Mechanism."


def rows(name):
    with open(os.path.join(TBL, name + ".csv"), newline="", encoding="utf-8") as f:
        return [r for r in csv.reader(f) if r and r[0].strip()]


def r3(v):
    return round(float(v) + 1e-9, 3)


class Controller:
    def __init__(self, name, layer):
        self.name = name
        self.layer = layer
        self.params = {}
        self.clips = {}
        self.root = {"states": [], "stateMachines": []}
        self.any = self.root.setdefault("anyStateTransitions", [])

    # -- vocabulary
    def param(self, name, kind, default=None):
        if name in self.params:
            assert self.params[name]["type"] == kind, name
            return
        p = {"name": name, "type": kind}
        if default is not None:
            p["default"] = default
        self.params[name] = p

    def clip(self, name, length, loop=False, move=None, events=None, keys=None):
        assert length > 0, name
        c = {"name": name, "length": r3(length), "loop": loop}
        if events:
            c["events"] = events
        if move:
            c["rootMotion"] = {"position": list(move)}
        if keys:
            c["rootMotion"] = {"keys": keys}
        old = self.clips.get(name)
        assert old is None or old == c, "clip %s declared twice differently" % name
        self.clips[name] = c
        return name

    # -- structure
    def machine(self, path):
        """The machine at a dotted path below the layer, made on first use."""
        sm = self.root
        for part in [p for p in path.split(".") if p]:
            for child in sm.setdefault("stateMachines", []):
                if child["name"] == part:
                    sm = child
                    break
            else:
                child = {"name": part, "states": [], "stateMachines": []}
                sm["stateMachines"].append(child)
                sm = child
        return sm

    def state(self, path, clip=None, **extra):
        machine, _, name = path.rpartition(".")
        sm = self.machine(machine)
        for s in sm["states"]:
            assert s["name"] != name, "state %s twice" % path
        s = {"name": name}
        if clip:
            s["clip"] = clip
        s.update(extra)
        sm["states"].append(s)
        return s

    def behaviour(self, target, type_, **fields):
        b = {"type": M + type_}
        if fields:
            b["fields"] = fields
        target.setdefault("behaviours", []).append(b)

    def on(self, to, *conditions, self_=False):
        t = {"to": self.full(to), "conditions": [list(c) for c in conditions]}
        if not self_:
            t["canTransitionToSelf"] = False
        self.any.append(t)

    def full(self, path):
        return self.layer + "." + path

    def document(self):
        def clean(sm):
            if not sm.get("stateMachines"):
                sm.pop("stateMachines", None)
            else:
                for child in sm["stateMachines"]:
                    clean(child)
            if not sm.get("states"):
                sm.pop("states", None)
            return sm

        return {
            "name": self.name,
            "parameters": list(self.params.values()),
            "clips": list(self.clips.values()),
            "layers": [{"name": self.layer, "ikPass": True, "stateMachine": clean(self.root)}],
        }


def after(state, to, exit_time=1.0, duration=0.1, conditions=()):
    t = {"to": to, "exitTime": exit_time, "duration": duration}
    if conditions:
        t["conditions"] = [list(c) for c in conditions]
    state.setdefault("transitions", []).append(t)


def when(state, to, *conditions):
    state.setdefault("transitions", []).append({"to": to, "conditions": [list(c) for c in conditions]})


def eq(name, value):
    return [name, "Equals", float(value)]


# ---------------------------------------------------------------------------------------------
# The fielders' controller

DEFENDER_TRIGGERS = [
    "Idle", "PitcherWait", "tSituationP", "tSituationC", "tSituationD", "DefenseReady", "Run", "RunStop", "HitCatch",
    "BaseStep", "Turn", "WalkSeq", "StartWalk", "StopWalk", "CatchEnd", "CatchWait", "Throw", "WaitForThrow",
    "ThrowCatch", "TagReady", "TagAction", "Juggle", "GoDugOut", "RoundingReady", "StandUp", "RelayReady", "CallPlay",
    "CatcherSign", "CatcherCatchReadyTrigger", "CatcherCatchTrigger", "Directing",
]
DEFENDER_BOOLS = [
    "bPitcherThrow", "bPitcherHold", "bHit", "bCatcherCatch", "bCatcherCatchEnd", "bHomerunDerbyMode", "LeftHand",
    "Infielder", "bLeft", "ShouldRotate_OnExit", "PRewind", "RunWatchFront", "IsCatchStop", "HitCatchToEndMotion",
    "ThrowCatchToEndMotion", "TagNeed",
]
DEFENDER_INTS = [
    "nPitcherThrowType", "CatcherCatchType", "CatcherCatchDetailType", "SituationType", "SituationDetailType",
    "DefenseReadyType", "RunType", "RunStopType", "HitCatchType", "CatchEndType", "BaseStepType", "ThrowType",
    "ThrowCatchType", "TagType", "TagEndAct", "GoDugOutType", "CallPlayType", "CatcherSignType",
]
DEFENDER_FLOATS = {
    "TurnAngle": 0.0, "InputMagnitude": 0.0, "InputDirection": 0.0, "CatcherMultiplier": 1.0,
    "CatcherCatchEndMotionSpeed": 1.0, "PitchMotionSpeed": 1.0, "LineDriveMotionSpeed": 1.0,
    "CatcherCatchReadyX": 0.5, "CatcherCatchReadyY": 0.5, "CatcherCatchX": 0.5, "CatcherCatchY": 0.5,
    "CatcherFramingX": 0.5, "CatcherFramingY": 0.5,
}

# Pitch delivery: the delivery clips are the targets the pitchers' own motions replace.
PITCH_SET_THROW = 1.6
PITCH_WINDUP_THROW = 1.9
PITCH_THROW_END = 0.8
# Catcher catch motions: frames of 60 a second from the catch trigger to the ball in the glove,
# as the catcher's catch timing counts them (details 10 to 22; the others take 17).
CATCHER_CATCH_FRAMES = dict(zip(range(10, 23), [30, 31, 34, 36, 36, 48, 51, 47, 50, 45, 60, 30, 30]))
# Catcher motions 10..17 live in the machines of 1,2,3,4,6,7,8,9; 18..22 in machine 5.
CATCHER_MACHINE = {10: 1, 11: 2, 12: 3, 13: 4, 14: 6, 15: 7, 16: 8, 17: 9, 18: 5, 19: 5, 20: 5, 21: 5, 22: 5}

# The blocking behaviour moves the catcher by the root of his catch: off the plate he shifts
# toward the ball (+x is the first-base side as he faces the mound), in the dirt he also drops
# forward onto it. Catches in the zone and the no-block catches (21, 22) stay where he squats.
CATCHER_SHIFT = {10: (0.4, 0, 0), 13: (0.4, 0, 0), 15: (0.4, 0, 0), 18: (0.4, 0, 0.2),
                 12: (-0.4, 0, 0), 14: (-0.4, 0, 0), 17: (-0.4, 0, 0), 20: (-0.4, 0, 0.2),
                 19: (0, 0, 0.2)}

RUN_BASES = [10, 20, 30, 40, 130, 200]      # DEFENSE_RUN_TYPE
RUN_DIRS = [0, 1, 2, 3, 4]                    # DEFENSE_RUN_TYPE_DIR_VALUE
RUN_STOPS = [0, 1, 101, 102, 103, 104] + list(range(1101, 1109))
READY = {
    11: "CATCHER.C_DEFENSE.HD_defense_ready_1",
    21: "DEFENSE.READY.INFIELDER_READY1",
    22: "DEFENSE.READY.INFIELDER_READY2",
    23: "DEFENSE.READY.OUTFIELDER_READY1",
    9999: "CATCHER.C_DEFENSE.Catcher_FoulFly_StandUp",
}


def build_defender():
    c = Controller("Animator_DEF", "DEFENDER")
    for t in DEFENDER_TRIGGERS:
        c.param(t, "Trigger")
    for b in DEFENDER_BOOLS:
        c.param(b, "Bool", False)
    for i in DEFENDER_INTS:
        c.param(i, "Int", 0)
    for f, v in DEFENDER_FLOATS.items():
        c.param(f, "Float", v)

    # The first machine is the default: a created fielder stands until his role sends him on.
    c.state("CREATE.create", c.clip("create", 1.0, loop=True))
    c.behaviour(c.machine("CREATE"), "PlayerDefenderStateCreate")

    pitcher(c)
    catcher(c)
    fielder(c)

    situation = c.machine("SITUATION")
    c.behaviour(situation, "PlayerDefenderStateSituation")
    for n in range(1, 4):
        s = c.state("SITUATION.situation_%d" % n, c.clip("situation_%d" % n, 2.0))
        after(s, c.full("DEFENSE.IDLE.idle"))
        c.on("SITUATION.situation_%d" % n, ["tSituationD"], eq("SituationType", n))

    directing(c)
    c.on("DEFENSE.IDLE.idle", ["Idle"])
    return c


def pitcher(c):
    wait = c.machine("PITCHER.P_WAIT")
    c.behaviour(wait, "PlayerPitcherStateWait")
    w1 = c.state("PITCHER.P_WAIT.P_wait_1", c.clip("Pitcher_Right_Overhand_SetPosition_Wait", 1.6, loop=True))
    w2 = c.state("PITCHER.P_WAIT.P_wait_2", c.clip("Pitcher_Right_Overhand_WindUpPosition_Wait", 2.0, loop=True))
    wait["entryTransitions"] = [{"to": "P_wait_2", "conditions": [eq("nPitcherThrowType", 2)]}]
    c.on("PITCHER.P_WAIT", ["PitcherWait"])
    for s in (w1, w2):
        when(s, c.full("PITCHER.P_HOLD"), ["bPitcherHold"])

    throw = c.machine("PITCHER.P_THROW")
    c.behaviour(throw, "PlayerPitcherStateThrow")
    c.behaviour(throw, "PlayerDefenderFeetCalibrate", newSetup=True, DurationTime=0.2)
    end = c.clip("Pitcher_Right_Overhand_ThrowEnd", PITCH_THROW_END)
    deliveries = [
        ("P_throw_1", c.clip("Pitcher_Right_Overhand_SetPosition_Throw", PITCH_SET_THROW, move=(0, 0, 0.6)),
         "P_throw_end"),
        ("P_throw_2", c.clip("Pitcher_Right_Overhand_WindUpPosition_Throw", PITCH_WINDUP_THROW, move=(0, 0, 0.7)),
         "P_throw_end"),
        ("P_homerun_derby_throw", c.clip("P_homerun_derby_throw", 1.4, move=(0, 0, 0.5)), "P_homerun_derby_throw_end"),
        ("P_L_homerun_derby_throw", c.clip("P_L_homerun_derby_throw", 1.4, move=(0, 0, 0.5)),
         "P_L_homerun_derby_throw_end"),
    ]
    for name, clip, end_state in deliveries:
        s = c.state("PITCHER.P_THROW." + name, clip, speedParameter="PitchMotionSpeed")
        # No blend: the end state begins at the release, which is when the pitch leaves the hand.
        after(s, end_state, duration=0.0)
    for name in ("P_throw_end", "P_homerun_derby_throw_end", "P_L_homerun_derby_throw_end"):
        s = c.state("PITCHER.P_THROW." + name, end if name == "P_throw_end" else c.clip(name, 0.8),
                    speedParameter="PitchMotionSpeed")
        when(s, c.full("PITCHER.P_DEFENCE"), ["bHit"])
        after(s, c.full("PITCHER.P_RETURN.P_return_1"), conditions=[["bHit", "IfNot"]])

    hold = c.machine("PITCHER.P_HOLD")
    c.behaviour(hold, "PlayerPitcherStateHold")
    hold["entryTransitions"] = []
    for b in (1, 2, 3):
        for left in (False, True):
            name = ("P_L_hold_%db" if left else "P_hold_%db") % b
            s = c.state("PITCHER.P_HOLD." + name, c.clip(name, 1.2, move=(0, 0, 0.3)))
            after(s, c.full("PITCHER.P_WAIT"))
            hold["entryTransitions"].append(
                {"to": name, "conditions": [eq("SituationDetailType", b), ["LeftHand", "If" if left else "IfNot"]]})

    ret = c.machine("PITCHER.P_RETURN")
    c.behaviour(ret, "PlayerPitcherStateReturn")
    r = c.state("PITCHER.P_RETURN.P_return_1", c.clip("P_return_1", 1.0, move=(0, 0, -0.6)))
    after(r, c.full("PITCHER.P_WAIT"))

    defence = c.machine("PITCHER.P_DEFENCE")
    c.behaviour(defence, "PlayerPitcherStateDefense")
    d = c.state("PITCHER.P_DEFENCE.P_defense_ready", c.clip("P_defense_ready", 1.0, loop=True))
    when(d, c.full("DEFENSE.IDLE.idle"), ["Idle"])

    sit = c.machine("PITCHER.P_SITUATION")
    c.behaviour(sit, "PlayerPitcherStateSituation")
    for n in range(1, 4):
        s = c.state("PITCHER.P_SITUATION.P_situation_%d" % n, c.clip("P_situation_%d" % n, 2.0))
        after(s, c.full("PITCHER.P_WAIT"))
        c.on("PITCHER.P_SITUATION.P_situation_%d" % n, ["tSituationP"], eq("SituationType", n))


def catcher(c):
    wait = c.machine("CATCHER.C_WAIT")
    c.behaviour(wait, "PlayerCatcherStateWait")
    hd = c.state("CATCHER.C_WAIT.HD_wait", c.clip("HD_wait", 2.0, loop=True))
    sign = c.state("CATCHER.C_WAIT.HD_sign", c.clip("HD_sign", 1.0))
    when(hd, "HD_sign", ["CatcherSign"])
    after(sign, "HD_wait")
    for s in (hd, sign):
        when(s, c.full("CATCHER.C_CATCH"), ["CatcherCatchReadyTrigger"])

    catch = c.machine("CATCHER.C_CATCH")
    c.behaviour(catch, "PlayerCatcherStateBlocking", AttachTime=0.45, ReturnThrowTime=0.9)
    c.behaviour(catch, "PlayerCatcherStateCatch")
    catch["entryTransitions"] = []
    machines = {m: [m] for m in range(1, 10)}
    for n, m in CATCHER_MACHINE.items():
        machines[m].append(n)
    for m, motions in machines.items():
        sub = "CATCHER.C_CATCH.CATCH_TYPE %d" % m
        c.machine(sub)["entryTransitions"] = []
        for n in motions:
            catch["entryTransitions"].append({"to": "CATCH_TYPE %d" % m, "conditions": [eq("CatcherCatchType", n)]})
            ready = c.state("%s.HD_catch%d" % (sub, n), c.clip("HD_catch%d" % n, 1.0, loop=True))
            c.machine(sub)["entryTransitions"].append({"to": "HD_catch%d" % n, "conditions": [eq("CatcherCatchType", n)]})
            frames = CATCHER_CATCH_FRAMES.get(n, 17)
            length = frames / 60.0 + 0.9
            de = c.state("%s.HD_catch%d_de" % (sub, n),
                         c.clip("HD_catch%d_de" % n, length, move=CATCHER_SHIFT.get(n)),
                         speedParameter="CatcherMultiplier")
            # The detail picks the variant of the machine; any other detail takes the plain one.
            for d in motions:
                when(ready, "HD_catch%d_de" % d, ["CatcherCatchTrigger"], eq("CatcherCatchDetailType", d))
            when(ready, "HD_catch%d_de" % n, ["CatcherCatchTrigger"])
            # The return throw waits for the catch's end ("bCatcherCatchEnd"): the blocking
            # behaviour raises the ball-to-hand and return events while a catch state plays.
            when(de, c.full("CATCHER.C_DEFENSE.HD_defense_ready_1"), ["bHit"])
            after(de, c.full("CATCHER.C_RETURN.HD_throw_1"), conditions=[["bCatcherCatchEnd"]])
            after(de, "HD_catch%d_hold" % m, duration=0.0, conditions=[["bCatcherCatchEnd", "IfNot"]])
    for m in machines:
        sub = "CATCHER.C_CATCH.CATCH_TYPE %d" % m
        hold = c.state("%s.HD_catch%d_hold" % (sub, m), c.clip("HD_catch%d_hold" % m, 1.0, loop=True))
        when(hold, c.full("CATCHER.C_DEFENSE.HD_defense_ready_1"), ["bHit"])
        # Once a play past the blocking's return-throw time, so its events have come.
        after(hold, c.full("CATCHER.C_RETURN.HD_throw_1"), exit_time=0.95, conditions=[["bCatcherCatchEnd"]])
    # Motions 1..9 without their own machine entry fall to the middle one.
    catch["defaultState"] = "CATCH_TYPE 5"

    ret = c.machine("CATCHER.C_RETURN")
    c.behaviour(ret, "PlayerCatcherStateReturn")
    for n in (1, 10, 11, 12, 15, 16, 17):
        s = c.state("CATCHER.C_RETURN.HD_throw_%d" % n, c.clip("HD_throw_%d" % n, 1.1))
        after(s, c.full("CATCHER.C_WAIT.HD_wait"))
    for n in (1, 15, 16, 17):
        s = c.state("CATCHER.C_RETURN.HD_return_%d" % n, c.clip("HD_return_%d" % n, 1.1))
        after(s, c.full("CATCHER.C_WAIT.HD_wait"))
    for k in (1, 2, 3):
        ac = c.state("CATCHER.C_RETURN.HD_STRIKEOUT_THROW_%d_AC" % k,
                     c.clip("HD_STRIKEOUT_THROW_%d_AC" % k, 0.8, move=(0, 0, 0.4)))
        en = c.state("CATCHER.C_RETURN.HD_STRIKEOUT_THROW_%d_END" % k,
                     c.clip("HD_STRIKEOUT_THROW_%d_END" % k, 1.0, move=(0, 0, 0.2)))
        after(ac, "HD_STRIKEOUT_THROW_%d_END" % k, duration=0.0)
        after(en, c.full("CATCHER.C_WAIT.HD_wait"))

    # Both spellings are asked for: the plays play the states of C_DEFENSE, the defence behaviour
    # is made for C_DEFENCE (and so goes only there).
    c.behaviour(c.machine("CATCHER.C_DEFENCE"), "PlayerCatcherDefense")
    c.state("CATCHER.C_DEFENSE.HD_defense_ready_1", c.clip("HD_defense_ready_1", 1.0, loop=True))
    foul = c.state("CATCHER.C_DEFENSE.Catcher_FoulFly_StandUp", c.clip("Catcher_FoulFly_StandUp", 1.5))
    # Up from the crouch with the mask in hand; it falls once he is under the ball.
    after(foul, c.full("DEFENSE.CATCHER_FOUL.helm_to_hand"))
    helm = c.state("DEFENSE.CATCHER_FOUL.helm_to_hand", c.clip("helm_to_hand", 1.0))
    c.behaviour(helm, "AttchHelmToHand", DropTime=0.4, MomentumZ=-0.5)
    after(helm, c.full("DEFENSE.IDLE.idle"))
    d = c.state("CATCHER.C_DEFENCE.HD_defense", c.clip("HD_defense", 1.0, loop=True))
    when(d, c.full("DEFENSE.IDLE.idle"), ["Idle"])

    so = c.machine("CATCHER.C_SITUATION.C_SO")
    c.behaviour(so, "PlayerCatcherSituationSO")
    so["entryTransitions"] = []
    for k in (1, 2, 3):
        s = c.state("CATCHER.C_SITUATION.C_SO.HD_so_%d" % k, c.clip("HD_so_%d" % k, 0.6))
        after(s, c.full("CATCHER.C_RETURN.HD_STRIKEOUT_THROW_%d_AC" % k), duration=0.0)
        so["entryTransitions"].append({"to": "HD_so_%d" % k, "conditions": [eq("SituationDetailType", k)]})
    c.on("CATCHER.C_SITUATION.C_SO", ["tSituationC"], eq("SituationType", 1))


def fielder(c):
    base = "DEFENSE"
    dm = c.machine(base)
    dm["defaultState"] = "IDLE"

    idle = c.state(base + ".IDLE.idle", c.clip("F_idle", 2.0, loop=True))
    c.behaviour(idle, "PlayerDefenderStateLockRotation")

    # Ready poses by "DefenseReadyType".
    for name, length in (("INFIELDER_READY1", 1.0), ("INFIELDER_READY2", 1.0), ("OUTFIELDER_READY1", 1.2),
                         ("1B_BaseDefense_Wait", 1.0), ("1B_BaseDefense_Left_Wait", 1.0),
                         ("1B_BaseDefense_Left_Wait_Start", 0.8), ("1B_Move_Run_Defense_Wait_start", 0.8),
                         ("Infielder_Defense_Wait1", 1.0)):
        loop = not name.endswith(("Start", "start"))
        s = c.state(base + ".READY." + name, c.clip(name, length, loop=loop))
        c.behaviour(s, "PlayerDefenderStateLockRotation")
        if not loop:
            after(s, "1B_BaseDefense_Left_Wait" if "Left" in name else "1B_BaseDefense_Wait")
    for value, path in READY.items():
        c.on(path, ["DefenseReady"], eq("DefenseReadyType", value))
    c.on(base + ".READY.1B_BaseDefense_Wait", ["DefenseReady"], eq("DefenseReadyType", 100), ["LeftHand", "IfNot"])
    c.on(base + ".READY.1B_BaseDefense_Left_Wait", ["DefenseReady"], eq("DefenseReadyType", 100), ["LeftHand"])
    c.on(base + ".READY.1B_Move_Run_Defense_Wait_start", ["DefenseReady"], eq("DefenseReadyType", 101),
         ["LeftHand", "IfNot"])
    c.on(base + ".READY.1B_BaseDefense_Left_Wait_Start", ["DefenseReady"], eq("DefenseReadyType", 101), ["LeftHand"])

    # Runs by "RunType": the defense moves the fielder, the clip only animates him in place.
    for b in RUN_BASES:
        for d in RUN_DIRS:
            t = b + d
            s = c.state("%s.RUN.run_%d" % (base, t), c.clip("run_%d" % t, 0.7, loop=True))
            c.behaviour(s, "PlayerDefenderStateRotateOnExit", Angle=0.0, ifLockMove=True)
            if t % 10 == 4:
                c.behaviour(s, "PlayerDefenderStateRunWatchBack")
            else:
                c.behaviour(s, "PlayerDefenderStateLockRotation")
            c.on("%s.RUN.run_%d" % (base, t), ["Run"], eq("RunType", t))
    stop_turn = {101: 0.0, 102: 180.0, 103: 90.0, 104: -90.0}
    for t in RUN_STOPS:
        s = c.state("%s.RUN_STOP.stop_%d" % (base, t), c.clip("run_stop_%d" % t, 0.5))
        if t in stop_turn:
            # A stop toward one side turns him that way, unless nothing asked for a turn.
            c.behaviour(s, "PlayerDefenderStateRotate", Angle=stop_turn[t], ifLockMove=True, checkShouldRotate=True)
        else:
            c.behaviour(s, "PlayerDefenderStateRotateOnExit", Angle=0.0, ifLockMove=True)
        c.behaviour(s, "PlayerDefenderStateLockRotation")
        after(s, c.full(base + ".IDLE.idle"))
        c.on("%s.RUN_STOP.stop_%d" % (base, t), ["RunStop"], eq("RunStopType", t))

    walk = c.state(base + ".WALK.walk", c.clip("F_walk", 1.0, loop=True))
    c.behaviour(walk, "PlayerDefenderStateLockRotation")
    when(walk, c.full(base + ".IDLE.idle"), ["StopWalk"])
    c.on(base + ".WALK.walk", ["StartWalk"])
    c.on(base + ".WALK.walk", ["WalkSeq"])
    turn = c.state(base + ".WALK.turn", c.clip("F_turn", 0.6, keys=[{"time": 0, "position": [0, 0, 0]},
                                                                     {"time": 0.6, "position": [0, 0, 0],
                                                                      "rotation": [0, 90, 0]}]))
    c.behaviour(turn, "PlayerDefenderStateLockMove_Rotation")
    after(turn, c.full(base + ".IDLE.idle"))
    c.on(base + ".WALK.turn", ["Turn"])

    hit_catch(c, base)
    throws(c, base)
    throw_catches(c, base)
    tags(c, base)

    # BASE_STEP_RUN runs through with the clip's root; the steps go straight by vectorZ.
    s = c.state(base + ".BASE_STEP.base_step_1", c.clip("base_step_1", 0.5, move=(0, 0, 1.5)))
    c.behaviour(s, "PlayerDefenderStateLockRotation_Move")
    c.on(base + ".BASE_STEP.base_step_1", ["BaseStep"], eq("BaseStepType", 1))
    for step, z in ((2, 1.0), (3, 0.5)):
        s = c.state("%s.BASE_STEP.base_step_%d" % (base, step), c.clip("base_step_%d" % step, 0.5))
        c.behaviour(s, "PlayerDefenderStateMoveZ", vectorZ=z)
        c.on("%s.BASE_STEP.base_step_%d" % (base, step), ["BaseStep"], eq("BaseStepType", step))
    for name, trigger in (("catch_wait", "CatchWait"), ("relay_ready", "RelayReady"), ("stand_up", "StandUp"),
                          ("rounding_ready", "RoundingReady"), ("wait_for_throw", "WaitForThrow")):
        loop = name != "stand_up"
        s = c.state("%s.WAIT.%s" % (base, name), c.clip(name, 1.0, loop=loop))
        c.behaviour(s, "PlayerDefenderStateLockRotation")
        if not loop:
            after(s, c.full(base + ".IDLE.idle"))
        c.on("%s.WAIT.%s" % (base, name), [trigger])
    for n in range(4):
        s = c.state("%s.CALL_PLAY.call_play_%d" % (base, n), c.clip("call_play_%d" % n, 1.5))
        after(s, c.full(base + ".IDLE.idle"))
        c.on("%s.CALL_PLAY.call_play_%d" % (base, n), ["CallPlay"], eq("CallPlayType", n))

    # Catch ends by "CatchEndType" (1 a plain end, 101.. the hit catch rows, 102 the catcher).
    ends = sorted({int(r[9]) for r in rows("DHitCatchMotionInfo")} | {1, 102, 301})
    for e in ends:
        s = c.state("%s.CATCH_END.end_%d" % (base, e), c.clip("catch_end_%d" % e, 0.6))
        c.behaviour(s, "PlayerDefenderSetIdle", TargetRate=1.0)
        c.on("%s.CATCH_END.end_%d" % (base, e), ["CatchEnd"], eq("CatchEndType", e))

    juggle = c.state(base + ".ERROR.JUGGLE", c.clip("JUGGLE", 1.2))
    c.behaviour(juggle, "PlayerDefenderStateAttachBall2Hand", AttachTime=0.9)
    after(juggle, c.full(base + ".IDLE.idle"))
    c.on(base + ".ERROR.JUGGLE", ["Juggle"])

    for t in (0, 1, 2):
        s = c.state("%s.DUGOUT.go_dugout_%d" % (base, t), c.clip("go_dugout_%d" % t, 1.0, loop=True, move=(0, 0, 1.4)))
        c.behaviour(s, "PlayerDefenderStateChangeInning")
        c.behaviour(s, "PlayerDefenderStateRotationAndMove")
        c.on("%s.DUGOUT.go_dugout_%d" % (base, t), ["GoDugOut"], eq("GoDugOutType", t))
    s = c.state(base + ".DUGOUT.inning_end", c.clip("inning_end", 1.0))
    c.behaviour(s, "PlayerDefenderSetGoDugOutType", Type=1, Time=0.5)
    after(s, "go_dugout_1")


def hit_catch(c, base):
    """One state per catch motion number, entered by "HitCatch" with "HitCatchType"."""
    for r in rows("DHitCatchMotionInfo"):
        value, name = int(r[0]), r[1]
        motion, end = float(r[2]), float(r[4])
        move_type, run_motion, diving = int(r[6]), int(r[7]), r[18].strip() == "1"
        path = "%s.HIT_CATCH.catch_%d" % (base, value)
        extra = {}
        if move_type in (8, 9):
            extra["speedParameter"] = "LineDriveMotionSpeed"
        # The ball meets the glove MotionTime into the clip; the clip ends CommonEndMotionTime later.
        # The catch acts place the fielder, so the clips carry no travel of their own.
        s = c.state(path, c.clip("HitCatch_%d_%s" % (value, name), motion + end), **extra)
        c.behaviour(s, "PlayerDefenderStateLockRotation")
        if move_type == 103:
            c.behaviour(s, "DropCatcherHelm", DropPos=[0.0, 1.6, 0.3], MomentumZ=1.5)
        if diving or run_motion == 2:
            c.behaviour(s, "DropDefenderCap", DropPos=[0.0, 1.8, 0.0], MomentumZ=1.0, Delay=r3(motion))
        c.behaviour(s, "PlayerDefenderBodyCalibrate", CalibrationAngle=20.0, StartTime=0.2, EndTime=0.7, setIdle=False)
        c.behaviour(s, "PlayerDefenderStateAttachBall2Hand", AttachTime=r3(motion + 0.15))
        c.behaviour(s, "PlayerDefenderRoundingStartTime", Time=r3(motion), hitCatchParam=value)
        when(s, c.full(base + ".CATCH_END.end_%d" % int(r[9])), ["HitCatchToEndMotion"], ["CatchEnd"])
        after(s, c.full(base + ".IDLE.idle"), conditions=[["HitCatchToEndMotion", "IfNot"]])
        c.on(path, ["HitCatch"], eq("HitCatchType", value))


def throws(c, base):
    for r in rows("DThrowMotionInfo"):
        value, name, motion, delay = int(r[0]), r[1], float(r[2]), float(r[3])
        path = "%s.THROW.throw_%d" % (base, value)
        # The release comes MotionTime in; the thrower may act again DelayTime later.
        s = c.state(path, c.clip("Throw_%d_%s" % (value, name), motion + delay))
        c.behaviour(s, "PlayerDefenderStateLockRotation")
        after(s, c.full(base + ".IDLE.idle"))
        c.on(path, ["Throw"], eq("ThrowType", value))


def throw_catches(c, base):
    for r in rows("DThrowCatchMotionInfo"):
        value, name, motion = int(r[0]), r[1], float(r[2])
        path = "%s.THROW_CATCH.throw_catch_%d" % (base, value)
        # MotionTime is the length of the catch motion.
        s = c.state(path, c.clip("ThrowCatch_%d_%s" % (value, name), motion))
        c.behaviour(s, "PlayerDefenderStateLockRotation")
        after(s, c.full(base + ".IDLE.idle"), conditions=[["ThrowCatchToEndMotion", "IfNot"]])
        after(s, c.full(base + ".CATCH_END.end_1"), conditions=[["ThrowCatchToEndMotion"]])
        c.on(path, ["ThrowCatch"], eq("ThrowCatchType", value))


def tags(c, base):
    for r in rows("DTagCastMotionInfo"):
        value, name, motion, delay, end = int(r[0]), r[1], float(r[2]), float(r[3]), float(r[4])
        ready = "%s.TAG.tag_ready_%d" % (base, value)
        s = c.state(ready, c.clip("TagReady_%d_%s" % (value, name), max(motion + delay, end, 0.1)))
        c.behaviour(s, "PlayerDefenderStateLockRotation")
        c.on(ready, ["TagReady"], eq("TagType", value))
    # "TagEndAct" = end kind x 100 + the tag motion / 100: one end per kind.
    for kind in (1, 2, 3):
        s = c.state("%s.TAG.tag_action_%d" % (base, kind), c.clip("TagAction_%d" % kind, 0.8))
        c.behaviour(s, "PlayerDefenderStateLockRotation")
        after(s, c.full(base + ".IDLE.idle"))
        c.on("%s.TAG.tag_action_%d" % (base, kind), ["TagAction"], ["TagEndAct", "Greater", float(kind * 100 - 1)],
             ["TagEndAct", "Less", float(kind * 100 + 100)])


def directing(c):
    s = c.state("DIRECTING.Directing_Motion", c.clip("Directing_Motion", 3.0))
    c.on("DIRECTING.Directing_Motion", ["Directing"])
    return s


# ---------------------------------------------------------------------------------------------
# The runners' and batters' controller

ATTACKER_TRIGGERS = ["tCurrBatter", "tEvent", "tRunnerArrive", "Idle", "EventMotion", "ReachMotion", "BatterEvent",
                     "AnimatorEvent", "Directing", "PitcherWait", "tSituationP", "tSituationC", "tSituationD"]
ATTACKER_BOOLS = ["bLeft", "bOut", "Advance", "bMirror", "bBunt", "bReady", "bHit", "NotOut", "LeadEnd", "LeftHand",
                  "Infielder", "ClearBatterBoxSafe", "ClearBatterBoxWait", "bPitcherThrow", "bPitcherHold",
                  "bCatcherCatch", "bCatcherCatchEnd", "bHomerunDerbyMode"]
ATTACKER_INTS = ["nEventType", "nEventDetailType", "nHitStep", "nStrikeZone", "nSwing", "nBatterValue", "nCastType",
                 "nRunnerEventValue", "nEndType", "EventMotionParam", "EventMotionDetail", "ReachMotionParam",
                 "ReachMotionDetail", "BatterEventParam", "BatterEventDetail", "nPitcherThrowType", "CatcherCatchType",
                 "CatcherCatchDetailType", "SituationType", "SituationDetailType"]
ATTACKER_FLOATS = ["fHitBlendX", "fHitBlendY", "LookDirBlend"]

ZONES = ["Top_Left", "Top_Center", "Top_Right", "Center_Left", "Center", "Center_Right", "Bottom_Left",
         "Bottom_Center", "Bottom_Right"]
SWINGS = ["hit_normal_swing", "hit_power_swing", "miss_swing", "miss_swing_out"]
# batter_swing values: hit_normal 0, hit_power 1, the home-run swings 2 and 3, miss 4, miss_out 5, foul 6.
SWING_VALUES = {"hit_normal_swing": [0, 6], "hit_power_swing": [1, 2, 3], "miss_swing": [4], "miss_swing_out": [5]}
OUT_ZONES = {10: "Top_Left", 11: "Top_Right", 12: "Bottom_Left", 13: "Bottom_Right"}

# Where each reach motion ends (RReachMotion member -> state under RUN_ACTION.RUN_END, or a
# ceremony under EVENT.R_HR). Slides go on to their safe or out end by "bOut".
REACH_STATES = {
    "Base1Normal": "BASE_1.NORMAL.normal_1b_end",
    "Base1Compete1": "BASE_1.COMPETE_1.compete1_1b_return_end",
    "Base1Compete2": "BASE_1.COMPETE_2.compete2_1b_return_end",
    "Base1OverRun1": "BASE_1.OVER_RETURN_1.over_return1_1b",
    "Base1OverRun2": "BASE_1.OVER_RETURN_2.over_return2_1b_end",
    "Base1Break": "BASE_1.BREAK.normal_2b3b_end",
    "Base23Normal": "BASE_2_3.NORMAL.normal_2b3b_end",
    "Base23Break": "BASE_2_3.BREAK.normal_2b3b_end",
    "Base23HeadFirst": "BASE_2_3.HEAD_FIRST.sliding",
    "Base23LegFirst": "BASE_2_3.LEG.sliding",
    "Base23OverRun": "BASE_2_3.OVER_RETURN.over_return_3b",
    "Base23LegPopUp": "BASE_2_3.LEG_POP_UP.sliding",
    "Base23DynamicHeadFirst": "BASE_2_3.DYNAMIC_HEAD_FIRST.sliding",
    "ReturnHeadFirst": "RETURN.HEAD_FIRST.sliding",
    "HomeBaseTouch": "BASE_4.TOUCH.sliding",
    "HomeBaseLegFirst": "BASE_4.LEG.sliding",
    "HomeBaseHeadFirst": "BASE_4.HEAD_FIRST.sliding",
    "HomeBaseStand": "BASE_4.NORMAL.normal",
    "HomeBaseHammering": "BASE_4.CEREMONY.hammering",
    "HomeBaseClap": "BASE_4.CEREMONY.clap",
    "HomeBasePointing": "BASE_4.CEREMONY.pointing",
    "HomeBaseUppercut": "BASE_4.CEREMONY.uppercut",
    "Base1Ceremony1": "CEREMONY.base1_ceremony_1",
    "Base1Ceremony2": "CEREMONY.base1_ceremony_2",
    "Base2CeremonyStand": "CEREMONY.base2_ceremony_stand",
    "Base2CeremonySliding": "CEREMONY.base2_ceremony_sliding",
    "HoldStandReturn": "HOLD.stand_return",
    "HoldTurningReturn": "HOLD.turning_return",
    "HoldSlidingReturn": "HOLD.sliding_return",
    "TagUpBase12": "TAG_UP.tag_up_1b2b",
    "TagUpBase3": "TAG_UP.tag_up_3b",
    "HalfWayLook": "HALF_WAY.half_way_look",
    "LeadEnd_Normal": "LEAD_END.normal",
    "LeadEnd_Fake": "LEAD_END.fake",
    "OverLeadEnd": "LEAD_END.over_lead",
}
# The ends of a slide, by its machine: (safe, out).
SLIDE_ENDS = {
    "BASE_2_3.HEAD_FIRST": ("safe", "out_move"),
    "BASE_2_3.LEG": ("safe", "out_move"),
    "BASE_2_3.LEG_POP_UP": ("safe", "out_move"),
    "BASE_2_3.DYNAMIC_HEAD_FIRST": ("safe", "out_move"),
    "RETURN.HEAD_FIRST": ("safe", "out_move"),
    "BASE_4.TOUCH": ("safe_move", "out_move"),
    "BASE_4.LEG": ("safe", "out_move"),
    "BASE_4.HEAD_FIRST": ("safe_move", "out_move"),
}

# Runner event motions (REventMotion member -> state under RUNNER), by detail where it matters.
EVENT_STATES = {
    "Wait": "WAIT.wait", "Lead": "LEAD.lead", "OverLead": "LEAD.over_lead", "Returnbase": "RETURN.return",
    "OverLeadReturn": "RETURN.over_lead_return", "Hold": "RETURN.hold", "Run": "RUN_ACTION.run",
    "HalfWay": "HALF_WAY.look", "HalfWayReturn": "HALF_WAY.return", "Turn": "EVENT_ACTION.TURN.foward_2_back",
    "MoveStop": "EVENT_ACTION.BALL_DEAD.stop", "TagUp": "EVENT_ACTION.TAG_UP.return_1b2b",
    "MoveDugout": "DUGOUT.walk", "Out": "OUT.out",
}
# "nEventType" of the batter's and runners' events: 1..5 admission, walk, hit by pitch,
# strike-out, home run; 9 clearing the box (the batter's motion driver); 10, 11 the runners'
# home-run and steal ceremonies.
CLEAR_BOX_EVENT = 9
RUNNER_HR_EVENT = 10
RUNNER_STEAL_EVENT = 11
RUN_SPEED = 7.5  # metres a second of the run clip's root motion


def build_attacker():
    c = Controller("Animator_OFF", "ATTACKER")
    for t in ATTACKER_TRIGGERS:
        c.param(t, "Trigger")
    for b in ATTACKER_BOOLS:
        c.param(b, "Bool", False)
    for i in ATTACKER_INTS:
        c.param(i, "Int", 0)
    for f in ATTACKER_FLOATS:
        c.param(f, "Float", 0.0)

    batter(c)
    events(c)
    runner(c)
    directing(c)
    return c


def batter(c):
    b = "BATTER"
    wait = c.machine(b + ".WAIT")
    wait["entryTransitions"] = [{"to": "wait_L", "conditions": [["bLeft"]]}]
    w = c.state(b + ".WAIT.wait", c.clip("Batter_Right_Batting_Wait", 2.0, loop=True))
    wl = c.state(b + ".WAIT.wait_L", c.clip("Batter_Left_Batting_Wait", 2.0, loop=True))
    r = c.state(b + ".WAIT.ready", c.clip("Batter_Right_Batting_Ready", 1.0, loop=True))
    rl = c.state(b + ".WAIT.ready_L", c.clip("Batter_Left_Batting_Ready", 1.0, loop=True))
    for s, to in ((w, "ready"), (wl, "ready_L")):
        when(s, to, ["bReady"])
    for s, to in ((r, "wait"), (rl, "wait_L")):
        when(s, to, ["bReady", "IfNot"])
    for s, sw in ((r, "RIGHT"), (rl, "LEFT")):
        when(s, c.full(b + ".NORMAL.SWING." + sw), ["bHit"], ["bBunt", "IfNot"])
        when(s, c.full(b + ".BUNT.BUNT_SWING.HIT_SWING"), ["bHit"], ["bBunt"])
    c.on(b + ".WAIT", ["tCurrBatter"])
    beh = c.machine(b)
    c.behaviour(beh, "AnimatorBatter")

    hit = c.clip("Batter_Right_BattingZone5_Hit", 1.0, move=(0, 0, 0.3))
    hit_l = c.clip("Batter_Left_BattingZone5_Hit", 1.0, move=(0, 0, 0.3))
    for side, clip in (("RIGHT", hit), ("LEFT", hit_l)):
        sm = c.machine(b + ".NORMAL.SWING." + side)
        sm["entryTransitions"] = []
        for zi, zone in enumerate(ZONES):
            zm = c.machine("%s.NORMAL.SWING.%s.StrikeZone_%s" % (b, side, zone))
            # strikezoneArea: 1..9 the zones in this order, 10..13 the corners outside.
            for area in [zi + 1] + [a for a, z in OUT_ZONES.items() if z == zone]:
                sm["entryTransitions"].append({"to": "StrikeZone_" + zone, "conditions": [eq("nStrikeZone", area)]})
            zm["entryTransitions"] = []
            for si, swing in enumerate(SWINGS):
                s = c.state("%s.NORMAL.SWING.%s.StrikeZone_%s.%s" % (b, side, zone, swing),
                            clip if zone == "Center" and si < 2 else
                            c.clip("%s_%s_%s" % (side.lower(), zone, swing), 1.0, move=(0, 0, 0.3)))
                for value in SWING_VALUES[swing]:
                    zm["entryTransitions"].append({"to": swing, "conditions": [eq("nSwing", value)]})
                after(s, c.full(b + ".WAIT"), conditions=[["NotOut", "IfNot"]])
                when(s, c.full(b + ".NORMAL.SWING.Batter_%s_Notout" % ("Left" if side == "LEFT" else "Right")),
                     ["NotOut"])
    for side in ("Right", "Left"):
        s = c.state("%s.NORMAL.SWING.Batter_%s_Notout" % (b, side), c.clip("Batter_%s_Notout" % side, 1.2))
        after(s, c.full(b + ".WAIT"))
    for n in ("cancel_normal", "cancel_normal_L", "cancel_in", "cancel_in_L"):
        s = c.state(b + ".NORMAL.CANCEL." + n, c.clip(n, 0.6))
        after(s, c.full(b + ".WAIT"))
    hs = c.machine(b + ".BUNT.BUNT_SWING.HIT_SWING")
    hs["entryTransitions"] = [{"to": "swing_L", "conditions": [["bLeft"]]}]
    for n in ("swing", "swing_L", "foul", "foul_L"):
        s = c.state(b + ".BUNT.BUNT_SWING.HIT_SWING." + n, c.clip("bunt_" + n, 0.8))
        after(s, c.full(b + ".WAIT"))
    bunt_ready = c.state(b + ".BUNT.BUNT_READY.ready", c.clip("bunt_ready", 1.0, loop=True))
    when(bunt_ready, c.full(b + ".BUNT.BUNT_SWING.HIT_SWING"), ["bHit"])
    when(bunt_ready, c.full(b + ".WAIT"), ["bBunt", "IfNot"])
    for s in (w, wl):
        when(s, c.full(b + ".BUNT.BUNT_READY.ready"), ["bBunt"])

    # Clearing the batter's box, by side; the other-hand bat behaviour flags safe/wait.
    box = c.machine(b + ".BATTER_EVENT.CLAER_BATTERBOX")
    box["entryTransitions"] = [{"to": "LEFT", "conditions": [["bLeft"]]}]
    for side in ("RIGHT", "LEFT"):
        sm = c.machine(b + ".BATTER_EVENT.CLAER_BATTERBOX." + side)
        # Batter_ClearBox: Clear_Normal 1, Clear_StopSign 2, Clear_RunSign 3, Clear_Swing 4, Clear_SwingOut 5.
        sm["entryTransitions"] = [{"to": "BatterBox_Stop", "conditions": [eq("nEventDetailType", 2)]},
                                  {"to": "BatterBox_Run_Action", "conditions": [eq("nEventDetailType", 3)]},
                                  {"to": "BatterBox_Swing", "conditions": [eq("nEventDetailType", 4)]},
                                  {"to": "BatterBox_Swing", "conditions": [eq("nEventDetailType", 5)]}]
        for n, length, move in (("BatterBox_Normal", 1.5, (1.0, 0, 0)), ("BatterBox_Stop", 1.0, None),
                                ("BatterBox_Run_Action", 0.8, (1.5, 0, 0.5)), ("BatterBox_Run_End", 0.6, None),
                                ("BatterBox_Swing", 1.0, None)):
            s = c.state("%s.BATTER_EVENT.CLAER_BATTERBOX.%s.%s" % (b, side, n),
                        c.clip("%s_%s" % (n, side.lower()), length, move=move))
            c.behaviour(s, "PlayerBatterState_BatOtherHand", bSafeMotion=n == "BatterBox_Normal",
                        bWaitMotion=n == "BatterBox_Stop")
            if n == "BatterBox_Run_Action":
                after(s, "BatterBox_Run_End", duration=0.0)
            elif n == "BatterBox_Run_End":
                # Off towards first base: square to the line on leaving.
                c.behaviour(s, "PlayerObjectSetBodyTransform", rotateYAngle=90.0 if side == "RIGHT" else -90.0,
                            NextState="Run")
                c.behaviour(s, "SetRootRotation")
                after(s, c.full("RUNNER.RUN_ACTION.run"))
            else:
                after(s, c.full(b + ".WAIT"))
    c.on(b + ".BATTER_EVENT.CLAER_BATTERBOX", ["tEvent"], eq("nEventType", CLEAR_BOX_EVENT))


def events(c):
    e = "EVENT"
    for n, (machine, beh) in enumerate((("ADMISSION", "PlayerBatterStateAdmission"), ("BB", "PlayerBatterStateBB"),
                                         ("HBP", "PlayerBatterStateHBP"), ("SO", "PlayerBatterStateSO"),
                                         ("HR", "PlayerBatterStateHR")), start=1):
        sm = c.machine(e + "." + machine)
        c.behaviour(sm, beh)
        c.on(e + "." + machine, ["tEvent"], eq("nEventType", n))
        sm["transitions"] = [{"to": c.full("BATTER.WAIT")}]
    adm = c.machine(e + ".ADMISSION")
    adm["entryTransitions"] = [{"to": "LEFT", "conditions": [["bLeft"]]}]
    for side in ("RIGHT", "LEFT"):
        sm = c.machine(e + ".ADMISSION." + side)
        sm["entryTransitions"] = []
        sm["transitions"] = [{"exit": True}]
        for k in range(1, 16):
            s = c.state("%s.ADMISSION.%s.STRETCH_%d" % (e, side, k), c.clip("stretch_%d" % k, 1.0 + 0.1 * (k % 5)))
            sm["entryTransitions"].append({"to": "STRETCH_%d" % k, "conditions": [eq("nEventDetailType", k)]})
            s["transitions"] = [{"exit": True, "exitTime": 1.0, "duration": 0.1}]
    for machine, length, move in (("BB", 2.0, (3.0, 0, 3.0)), ("HBP", 1.5, None), ("SO", 1.5, None)):
        sm = c.machine(e + "." + machine)
        sm["entryTransitions"] = [{"to": "left", "conditions": [["bLeft"]]}]
        for side in ("right", "left"):
            s = c.state("%s.%s.%s" % (e, machine, side), c.clip("%s_%s" % (machine.lower(), side), length, move=move))
            s["transitions"] = [{"exit": True, "exitTime": 1.0, "duration": 0.1}]
    hr = {"1B": ["HR_1B_NORMAL_1", "HR_1B_NORMAL_2", "HR_1B_WITH_COACH"],
          "2B": ["HR_2B_NORMAL_1", "HR_2B_NORMAL_2"],
          "3B": ["HR_3B_NORMAL", "HR_3B_WITH_COACH_1", "HR_3B_WITH_COACH_2", "HR_3B_TURN_AROUND"],
          "HB": ["HR_HB_SOLO_NORMAL_1", "HR_HB_SOLO_NORMAL_2", "HR_HB_SOLO_NORMAL_3", "HR_HB_SOLO_TURN_AROUND_1",
                 "HR_HB_SOLO_TURN_AROUND_2", "HR_HB_MULTI_WITH_NEXT", "HR_HB_MULTI_WITH_PREV_1",
                 "HR_HB_MULTI_WITH_PREV_2"]}
    nxt = {"1B": "2B", "2B": "3B", "3B": "HB"}
    for base, names in hr.items():
        sm = c.machine(e + ".HR." + base)
        c.behaviour(sm, "PlayerBatterStateHR" + base)
        sm["entryTransitions"] = [{"to": n, "conditions": [eq("nEventDetailType", i)]} for i, n in enumerate(names)
                                  if i > 0]
        sm["transitions"] = [{"to": nxt[base]}] if base in nxt else [{"exit": True}]
        for n in names:
            # A trot of the 27.4 m between two bases.
            s = c.state("%s.HR.%s.%s" % (e, base, n), c.clip(n, 6.0, move=(0, 0, 27.4) if base != "HB" else None))
            s["transitions"] = [{"exit": True, "exitTime": 1.0, "duration": 0.1}]

    rhr = c.machine(e + ".R_HR")
    c.behaviour(rhr, "PlayerRunnerStateHR")
    rhr["entryTransitions"] = [{"to": "HB_RUNNER_1", "conditions": [eq("nRunnerEventValue", 1)]},
                               {"to": "HB_RUNNER_2", "conditions": [eq("nRunnerEventValue", 2)]}]
    for n in ("HB_NEXT_BATTER", "HB_RUNNER_1", "HB_RUNNER_2"):
        s = c.state(e + ".R_HR." + n, c.clip(n, 2.0))
        after(s, c.full("RUNNER.DUGOUT.walk"))
    c.on(e + ".R_HR", ["tEvent"], eq("nEventType", RUNNER_HR_EVENT))
    steal = c.machine(e + ".R_STEAL")
    c.behaviour(steal, "PlayerRunnerStateSteal")
    for n in ("STEAL_1", "STEAL_2", "STEAL_3"):
        s = c.state(e + ".R_STEAL." + n, c.clip(n, 1.2))
        after(s, c.full("RUNNER.WAIT.wait"))
    c.on(e + ".R_STEAL", ["tEvent"], eq("nEventType", RUNNER_STEAL_EVENT))


def runner(c):
    r = "RUNNER"
    event_rows = rows("REventMotionData")
    times = {}
    for row in event_rows:
        times.setdefault(row[1], float(row[5]))

    wait = c.state(r + ".WAIT.wait", c.clip("runner_wait", 1.0, loop=True))
    c.behaviour(wait, "PlayerRunnerStateLeadWait")
    fidget = c.state(r + ".WAIT.fidget", c.clip("runner_fidget", 1.5))
    c.behaviour(fidget, "RepositionFootStepStateMachine")
    when(wait, "fidget", ["AnimatorEvent"])
    after(fidget, "wait")
    c.on(r + ".WAIT.wait", ["Idle"])

    # Event motions: the state by "EventMotionParam"; where a state has rows for several details,
    # one state per detail ("EventMotionDetail"), the detail 0 row serving every other detail.
    details = {}
    for row in event_rows:
        details.setdefault(row[1], []).append(int(row[4]))
    lead_names = {0: "lead", 1: "first_lead", 2: "second_lead"}
    for row in event_rows:
        state, param, detail, length = row[1], int(row[3]), int(row[4]), float(row[5])
        path = r + "." + EVENT_STATES[state]
        if state == "Lead":
            path = r + ".LEAD." + lead_names[detail]
        elif detail and len(details[state]) > 1:
            path += "_%d" % detail
        cond = [["EventMotion"], eq("EventMotionParam", param)]
        if len(details[state]) > 1:
            cond.append(eq("EventMotionDetail", detail) if detail else ["EventMotionDetail", "Less", 1.0])
        if state == "Wait":
            c.on(path, *cond)
            continue
        loop = state in ("Run", "MoveDugout", "HalfWay", "Hold")
        length = length if length > 0 else 1.0
        move = None
        if state == "Run":
            move = (0, 0, RUN_SPEED * 0.8)
            length = 0.8
        elif state == "MoveDugout":
            move = (0, 0, 1.5)
        elif state in ("Returnbase", "OverLeadReturn"):
            move = (0, 0, -1.0)
        elif state == "OverLead":
            move = (0, 0, 2.0)
        elif state == "Lead":
            move = (0, 0, 1.5 if detail == 2 else 0.95)
        clip = "runner_" + path[len(r) + 1:].replace(".", "_").lower()
        mirror = state in ("Lead", "Returnbase", "OverLeadReturn")
        s = c.state(path, c.clip(clip, length, loop=loop, move=move), **({"mirrorParameter": "bMirror"} if mirror else {}))
        if state == "Run":
            c.behaviour(s, "PlayerRunnerCastSetup", runCastType="HalfWay", castChangeTime=0.4)
            s["tag"] = "Run"
        elif state == "Lead":
            c.behaviour(s, "PlayerRunnerStateLeadMove", isSecond=detail == 2, motionDist=move[2], moveTime=length)
            when(s, c.full(r + ".WAIT.wait"), ["LeadEnd"])
        elif state in ("Returnbase", "OverLeadReturn", "HalfWayReturn"):
            c.behaviour(s, "PlayerRunnerStateLeadReturn", moveTime=0.1, moveEndTime=r3(length * 0.8),
                        distAdjust=-0.3, moveEndTime_MinimumDist=0.3)
        elif state == "HalfWay":
            c.behaviour(s, "RunnerHalfWaySetLook")
        elif state == "OverLead":
            c.behaviour(s, "PlayerRunnerStateLeadMove", isSecond=False, motionDist=2.0, moveTime=length)
        elif state == "Out":
            c.behaviour(s, "PlayerRunnerRunEnd", isOutState=True, translateTime=0.2)
        elif state == "MoveDugout":
            c.behaviour(s, "MoveByAnimation")
        if not loop:
            after(s, c.full(r + ".WAIT.wait") if state != "Out" else c.full(r + ".DUGOUT.walk"))
        c.on(path, *cond)
    for n in ("back_2_foward",):
        s = c.state(r + ".EVENT_ACTION.TURN." + n, c.clip("runner_" + n, times.get("Turn", 0.4)))
        c.behaviour(s, "PlayerSetBodyPositionOnEnter", rotateYAngle=180.0, NextState="Turn")
        after(s, c.full(r + ".RUN_ACTION.run"))
    for n in ("ready_1b2b", "return_3b", "ready_3b"):
        s = c.state(r + ".EVENT_ACTION.TAG_UP." + n, c.clip("runner_" + n, times.get("TagUp", 0.3)))
        after(s, c.full(r + ".WAIT.wait"))
    turn = c.machine(r + ".EVENT_ACTION")
    c.behaviour(turn, "AnimatorRunner_EventAction")
    for st in c.machine(r + ".EVENT_ACTION.TURN")["states"]:
        if st["name"] == "foward_2_back":
            st["transitions"] = [{"to": "back_2_foward", "exitTime": 1.0, "duration": 0.1}]
    for st in c.machine(r + ".EVENT_ACTION.TAG_UP")["states"]:
        if st["name"] == "return_1b2b":
            st["transitions"] = [{"to": "ready_1b2b", "exitTime": 1.0, "duration": 0.1}]

    # Reach motions: the run ends by "ReachMotion"; the clip lasts the table's motion value.
    end = c.machine(r + ".RUN_ACTION.RUN_END")
    c.behaviour(end, "AnimatorRunner_RunEnd")
    for row in rows("RReachMotionData"):
        name, param, detail = row[0], int(row[2]), int(row[3])
        act_type, act, motion = row[4], float(row[5]), float(row[6])
        sub = REACH_STATES[name]
        in_run_end = not sub.startswith(("CEREMONY", "HOLD", "TAG_UP", "HALF_WAY", "LEAD_END"))
        path = (r + ".RUN_ACTION.RUN_END." + sub) if in_run_end else (r + ".REACH." + sub)
        # Distance motions carry the runner over their act distance; timed ones over the run speed's.
        travel = act if act_type == "DISTANCE" else act * RUN_SPEED
        is_slide = sub.rpartition(".")[2] == "sliding"
        s = c.state(path, c.clip("reach_%d_%s" % (param, name), motion,
                                 keys=[{"time": 0, "position": [0, 0, 0]},
                                       {"time": r3(motion * 0.75), "position": [0, 0, r3(travel)]},
                                       {"time": r3(motion), "position": [0, 0, r3(travel)]}]))
        if is_slide:
            machine = sub.rpartition(".")[0]
            safe, out = SLIDE_ENDS[machine]
            base = r + ".RUN_ACTION.RUN_END." if in_run_end else r + ".REACH."
            after(s, out, duration=0.0, conditions=[["bOut"]])
            after(s, safe, duration=0.0, conditions=[["bOut", "IfNot"]])
            if "HEAD_FIRST" in machine:
                c.behaviour(s, "DropRunnerHelmet", DropPos=[0.0, 0.3, 0.6], MomentumZ=2.0)
            for n in (safe, out):
                full = base + machine + "." + n
                if any(st["name"] == n for st in c.machine(full.rpartition(".")[0])["states"]):
                    continue
                es = c.state(full, c.clip("reach_%s_%s" % (machine.replace(".", "_").lower(), n), 1.0,
                                          move=(0, 0, -0.5) if n.startswith("out") else None))
                if n.startswith("out"):
                    c.behaviour(es, "PlayerRunnerRunEnd", isOutState=True, translateTime=0.2)
                    after(es, c.full(r + ".DUGOUT.walk"))
                else:
                    after(es, c.full(r + ".WAIT.wait"))
        else:
            c.behaviour(s, "PlayerRunnerRunEnd", translateTime=0.0, calibrate=in_run_end,
                        motionDelta=[0.0, 0.0, r3(travel)])
            after(s, c.full(r + ".WAIT.wait"))
        c.on(path, ["ReachMotion"], eq("ReachMotionParam", param), eq("ReachMotionDetail", detail))
    # A first-base out after the run: he runs through the bag as on a plain arrival, then turns off.
    out1 = c.state(r + ".RUN_ACTION.RUN_END.BASE_1.OUT.out_1b",
                   c.clip("reach_out_1b", 0.6, keys=[{"time": 0, "position": [0, 0, 0]},
                                                     {"time": 0.45, "position": [0, 0, 1.0]},
                                                     {"time": 0.6, "position": [0, 0, 1.0]}]))
    c.behaviour(out1, "PlayerRunnerRunEnd", isOutState=True, translateTime=0.2)
    after(out1, c.full(r + ".DUGOUT.walk"))
    c.on(r + ".RUN_ACTION.RUN_END.BASE_1.OUT.out_1b", ["tRunnerArrive"], ["bOut"])
    for st in c.machine(r + ".RUN_ACTION")["states"]:
        if st["name"] == "run":
            st.setdefault("transitions", []).append(
                {"to": "RUN_END.BASE_1.NORMAL.normal_1b_end", "conditions": [["tRunnerArrive"], ["bOut", "IfNot"]]})

    # Batter events played on the runner's timeline: "BatterEvent" by "BatterEventParam".
    for n in range(1, 4):
        s = c.state(r + ".BATTER_EVENT.batter_event_%d" % n, c.clip("batter_event_%d" % n, 1.0))
        after(s, c.full(r + ".RUN_ACTION.run"))
        c.on(r + ".BATTER_EVENT.batter_event_%d" % n, ["BatterEvent"], eq("BatterEventParam", n))


def write(c, folder):
    path = os.path.join(OUT, folder, c.name + ".controller.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(c.document(), f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    write(build_defender(), "Defence")
    write(build_attacker(), "Offense")
