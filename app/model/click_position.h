// Where a right-click on the beam picture puts a new load or support. f is the cursor's
// fraction of the beam (0 at the left end, 1 at the right end) and L the beam length in
// its own unit; the result is in that unit, from the left end.
#pragma once

// L·f to three decimals.
double Click_Position(double length, double fraction);

// With Shift: the nearest multiple of 5, 0.5, 0.05 or 0.005 for a beam longer than 100,
// 10, 1 or not longer than 1; a tie goes to the even multiple.
double Rounded_Position(double length, double fraction);
