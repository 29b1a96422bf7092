// Addresses as a player or a command line writes them, and as the network
// sees them.

#include "net/netaddress.h"

#include <gtest/gtest.h>

TEST(NetAddress, IsWrittenAndReadAsDottedNumbersAndAPort)
{
    // The first dotted number sits in the highest byte: 0xCB is 203, 0x00 is 0, 0x71 is 113 and
    // 0x07 is 7.
    EXPECT_EQ((TUdpAddress{0xCB007107, 40123}).ToString(), "203.0.113.7:40123");
    EXPECT_EQ(ParseUdpAddress("203.0.113.7:40123"), (TUdpAddress{0xCB007107, 40123}));
    // Four numbers up to 255 and a port from 1 to 65535 must fill the whole text, so a space
    // before or a letter after spoils it.
    for (const char* bad : {"", "203.0.113.7", "203.0.113:40123", "203.0.113.256:1", "1.2.3.4:0", "1.2.3.4:65536",
                            "1.2.3.4:80x", "a.b.c.d:80", "1.2.3.4.5:80", " 1.2.3.4:80", "1..2.3:80"})
        EXPECT_FALSE(ParseUdpAddress(bad).has_value()) << bad;
}

TEST(NetAddress, AHostAndPortIsANameOrAddressAndAPort)
{
    EXPECT_EQ(ParseHostAndPort("rendezvous.example.org:40100"), (THostAndPort{"rendezvous.example.org", 40100}));
    // A dotted address stays text here, just as a name does.
    EXPECT_EQ(ParseHostAndPort("10.0.0.1:1"), (THostAndPort{"10.0.0.1", 1}));
    for (const char* bad : {"", "host", ":40100", "host:", "host:0", "host:65536", "host:4x", "my host:40100",
                            "host:40100 "})
        EXPECT_FALSE(ParseHostAndPort(bad).has_value()) << bad;
}
