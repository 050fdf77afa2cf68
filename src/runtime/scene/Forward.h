/*
 * Declares runtime classes by name alone, so headers can use pointers and references without their
 * definitions.
 */
#pragma once

namespace rt {

class Animator;
class Button;
class Component;
class EventSystem;
class Image;
class Input;
class InputField;
class PrefStore;
class Runtime;
class Scene;
class SceneObject;
class SoundSource;
class SystemServices;
class AudioSource;
class Text;
class Toggle;
class Transform;
class Clock;

}
