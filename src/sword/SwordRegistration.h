#pragma once
// Registers the sword mini-game's classes: its flow, screen, player, sword, sound and course.
void registerSwordClasses();
