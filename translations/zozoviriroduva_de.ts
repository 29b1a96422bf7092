<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TControlsWindow</name>
    <message>
        <source>Accelerate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change weapon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer, Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer, Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer, Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys and pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a cell, then press a key or a gamepad button; Escape cancels. Keys and buttons held down light up: try out which keys your keyboard carries together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause when another program takes the keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match: the first to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no match)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wins takes the match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(when the game starts again)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a key
or a button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cells in blue hold the default keys: controls.txt does not give them. Save writes them into it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An action with &quot;No key&quot; needs a key before Save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause: no key (players use P and Pause)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That key cannot be used in the game. Choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already Player %2&apos;s %3 key. Swap the two keys?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMessageWindow</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsWindow</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPlayerBlock</name>
    <message>
        <source>Player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large for a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1, &quot;%2&quot;: &quot;%3&quot; %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReplaysWindow</name>
    <message>
        <source>(incomplete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every game is recorded; the newest 200 stay (at most 100 MB), and a kept one always. Drop a replay file here to watch it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the replay %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: it cannot be deleted: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replays (*.replay);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWatchBar</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-5 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+5 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going to %1: %2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: differs here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 won</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
