#pragma once

namespace desktop {

// Has the C library read the local time zone once, instead of at every conversion of a local
// date and time: with TZ unset, glibc looks at /etc/localtime again (a stat of the file) in
// each mktime, and every date read from the database is made a local date and time. TZ set to
// ":/etc/localtime" names the same zone, which Qt too takes as the system's. A TZ already set
// is left as it is. Called first thing in main, before any thread starts.
void readLocalTimeZoneOnce();

} // namespace desktop
