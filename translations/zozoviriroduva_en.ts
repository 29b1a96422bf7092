<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TEndMessage</name>
    <message numerus="yes">
        <source>%1 wins the match, the first to %n wins! A new match begins.</source>
        <translation>
            <numerusform>%1 wins the match, the first to %n win! A new match begins.</numerusform>
            <numerusform>%1 wins the match, the first to %n wins! A new match begins.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TNetworkWindow</name>
    <message numerus="yes">
        <source>%n tick(s)</source>
        <translation>
            <numerusform>%n tick</numerusform>
            <numerusform>%n ticks</numerusform>
        </translation>
    </message>
</context>
</TS>
