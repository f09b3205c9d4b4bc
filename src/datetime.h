#pragma once

// One calendar date.
struct Date {
  int day;    // day of the month
  int month;  // 1 for January to 12 for December
  int year;   // the full year, such as 2021
};

// The predicates below answer -1 for true and 0 for false.

// Whether the Gregorian year is a leap year.
int isLeapYear(int year);

// Whether the year has four digits, 1000 to 9999.
int CheckYear(int year);

// Whether the month is 1 to 12.
int CheckMonth(int month);

// Whether the day exists in that month of that year.
int Checkday(int day, int month, int year);

// Whether the date is a real calendar date with a year from 1000 to 9999.
int isDateValid(Date date);

// The number at the start of day.month.year text.
int getDay(const char* text);

// The number after the first '.' of the text (not counting its first character), or 0.
int getMonth(const char* text);

// The number after the second '.' of the text (not counting its first character), or 0.
int getYear(const char* text);

// Whether the text holds at most two '.' after its first character.
int brake_points_check(const char* text);

// Reads day.month.year text into date (clamping numbers to int); -1 when it is a valid date and
// the text holds no third '.' after its first character.
int getDateFromString(const char* text, Date* date);
