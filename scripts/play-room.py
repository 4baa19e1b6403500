#!/usr/bin/env python3
"""Plays one autoplay round in a given room and mode for each seed 1..SEEDS.

Each seed gets a fresh game (headless, ads filling, the tutorials counted as
done) whose activated room for the mode is ROOM; the built-in player plays
one round of MODE (runner, hunter or color) there, the mode's round ROUND of
its round table (default 1). Prints each seed's result
and the totals, and fails when a round did not play in that room, did not end
won or lost, or the game logged an error.

Usage: scripts/play-room.py HIDEAWAY ROOM MODE [SEEDS [ROUND]]
       e.g. scripts/play-room.py build/src/app/hideaway Kitchen hunter 20
"""
import json
import subprocess
import sys
import tempfile
from pathlib import Path


def item_hash(text):
    """The game's item identity hash (the id of "Room" + name is stored under "ActivatedRoom")."""
    a = b = 5381
    units = text.encode("utf-16-le")
    units = [int.from_bytes(units[i:i + 2], "little") for i in range(0, len(units), 2)]
    for i in range(0, len(units), 2):
        a = ((a * 33) ^ units[i]) & 0xFFFFFFFF
        if i + 1 >= len(units):
            break
        b = ((b * 33) ^ units[i + 1]) & 0xFFFFFFFF
    value = (a + b * 1566083941) & 0xFFFFFFFF
    return value - (1 << 32) if value >= 1 << 31 else value


PLAYING = {"runner": "PlayingRunner", "hunter": "PlayingHunter", "color": "PlayingColorRunner"}
ROUND_INDEX = {"runner": "AccountRunnerRoundIndex", "hunter": "AccountHunterRoundIndex",
               "color": "AccountColorRunnerRoundIndex"}


def play(game, room, mode, seed, round_index):
    """The round's result ("won" or "lost") and the faults seen."""
    room_id = item_hash("Room" + room)
    key = "ActivatedColorRoom" if mode == "color" else "ActivatedRoom"
    rooms_field = "activatedColor" if mode == "color" else "activated"
    with tempfile.TemporaryDirectory() as data:
        log = Path(data) / "stderr.txt"
        with open(log, "w") as err:
            process = subprocess.Popen([game, "--headless", "--control", "--data-dir", data, "--seed", str(seed)],
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=err, text=True)

            def command(line, check=True):
                process.stdin.write(json.dumps(line) + "\n")
                process.stdin.flush()
                answer = json.loads(process.stdout.readline())
                if check and not answer.get("ok", True):
                    raise RuntimeError(f"{line} answered {answer}")
                return answer

            faults = []
            result = None
            try:
                command({"cmd": "wait", "for": {"active": "PopupGDPR"}, "timeout": 1})
                command({"cmd": "tap", "path": "PopupGDPR/Panel/BtnAgree"})
                command({"cmd": "wait", "for": {"game": "LobbyHome"}, "timeout": 10})
                for pref, value in [("IsTutorialDone", 1), ("IsTutorialColorDone", 1), ("IsHowToPlaySeen", 1),
                                    (key, room_id)]:
                    command({"cmd": "prefs", "op": "set", "key": pref, "type": "int", "value": value})
                command({"cmd": "prefs", "op": "set", "key": ROUND_INDEX[mode], "type": "float", "value": round_index})
                command({"cmd": "restart"})
                command({"cmd": "wait", "for": {"game": "LobbyHome"}, "timeout": 10})
                command({"cmd": "autoplay", "on": True, "mode": mode})
                command({"cmd": "wait", "for": {"game": PLAYING[mode]}, "timeout": 60})
                # The round puts the room's model under its room controller, named after the room.
                for _ in range(40):
                    if command({"cmd": "find", "path": "RoomController/" + room}, check=False).get("ok"):
                        break
                    command({"cmd": "advance", "seconds": 0.5})
                else:
                    faults.append(f"no {room} in the round's scene")
                played = command({"cmd": "state"})["rooms"][rooms_field]
                if played != room:
                    faults.append(f"played in {played}")
                for _ in range(600):
                    command({"cmd": "advance", "seconds": 0.5})
                    current = command({"cmd": "state"})["game"]["current"]
                    if current in ("Won", "Lost"):
                        result = current.lower()
                        break
                if result is None:
                    faults.append("the round did not end in 300 s of game time")
                else:
                    command({"cmd": "wait", "for": {"game": "LobbyHome"}, "timeout": 120})
            except (RuntimeError, json.JSONDecodeError) as e:
                faults.append(str(e))
            finally:
                process.stdin.close()
                process.wait(timeout=60)
        faults += [line.strip() for line in log.read_text().splitlines() if line.startswith("error: ")]
    return result, faults


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    game, room, mode = sys.argv[1:4]
    seeds = int(sys.argv[4]) if len(sys.argv) > 4 else 20
    round_index = int(sys.argv[5]) if len(sys.argv) > 5 else 1
    totals = {"won": 0, "lost": 0}
    failed = 0
    for seed in range(1, seeds + 1):
        result, faults = play(game, room, mode, seed, round_index)
        if result:
            totals[result] += 1
        failed += bool(faults)
        print(f"seed {seed}: {result or 'no result'}" + "".join(f"\n  fault: {f}" for f in faults), flush=True)
    print(f"{room} {mode} round {round_index}: {totals['won']} won, {totals['lost']} lost, {failed} with faults, over {seeds} seeds")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
