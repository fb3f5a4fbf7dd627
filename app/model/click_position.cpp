#include "model/click_position.h"

#include "model/number_text.h"

double Click_Position(double length, double fraction)
{
    return Round_Half_Even(length * fraction, 3);
}

double Rounded_Position(double length, double fraction)
{
    int decimals = 3;
    if (length > 100)
        decimals = 0;
    else if (length > 10)
        decimals = 1;
    else if (length > 1)
        decimals = 2;
    return 5 * Round_Half_Even(length * fraction / 5, decimals);
}
