// The equipment comparison: what a piece of equipment would change for a
// member, worked out by putting it on for a moment and taking it off again.
// The equipment screen and the shop's member panels share it.
#pragma once
