#pragma once

// Enters the birth events that files hold (the births of a mating, a record of births) in the event list's factory.
void RegisterBirthEvents();
