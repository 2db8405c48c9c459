#pragma once
// The whole engine API at a glance; include single headers where only a few are needed.

// Objects and values
#include <engine/Ref.h>            // reference counting, autorelease pool, Ptr<T>, callback types
#include <engine/Geometry.h>       // Vec2, Size, Rect, Affine
#include <engine/Color.h>          // Color3B, Color4B, Color4F

// Nodes
#include <engine/Node.h>           // transform, tree, z order, tags, actions and timers of a node
#include <engine/Scene.h>          // what the director shows
#include <engine/Layer.h>          // Layer (touch, back key, accelerometer), ColorLayer
#include <engine/Sprite.h>         // Sprite, SpriteBatchNode
#include <engine/Label.h>          // LabelTTF, LabelBMFont
#include <engine/Menu.h>           // Menu
#include <engine/MenuItem.h>       // MenuItemSprite, MenuItemImage, MenuItemLabel
#include <engine/ProgressTimer.h>  // bar and radial fills
#include <engine/ParticleSystem.h> // particle effects from particle files
#include <engine/RenderTexture.h>  // drawing nodes into a picture
#include <engine/EditBox.h>        // single-line text entry
#include <engine/Transition.h>     // the 34 scene transitions

// Pictures
#include <engine/Texture.h>        // decoded pictures
#include <engine/SpriteFrame.h>    // a rectangle of a sheet
#include <engine/Animation.h>      // frame lists

// Actions
#include <engine/Action.h>         // base classes
#include <engine/ActionInterval.h> // timed actions, DelayTime
#include <engine/ActionInstant.h>  // Show, Hide, Place, RemoveSelf ...
#include <engine/MoveActions.h>    // MoveTo/By, JumpTo/By
#include <engine/ScaleActions.h>
#include <engine/RotateActions.h>
#include <engine/FadeActions.h>
#include <engine/TintActions.h>
#include <engine/Blink.h>
#include <engine/Sequence.h>
#include <engine/Spawn.h>
#include <engine/Repeat.h>         // Repeat, RepeatForever
#include <engine/CallFunc.h>       // call-back actions
#include <engine/Animate.h>        // frame animation
#include <engine/OrbitCamera.h>
#include <engine/Follow.h>
#include <engine/ProgressActions.h>
#include <engine/ActionEase.h>     // easing wrappers
#include <engine/Easing.h>         // easing curves as pure functions

// Scheduling and the frame
#include <engine/Director.h>       // scene stack, frame tick, services
#include <engine/Scheduler.h>
#include <engine/ActionManager.h>

// Input
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>
#include <engine/Input.h>          // back key, accelerometer

// Physics
#include <engine/Physics.h>        // Box2D worlds, bodies and joints in design units

// Services
#include <engine/Application.h>    // lifecycle, open-URL, device language
#include <engine/Clock.h>          // wall clock and random sources
#include <engine/FrameTimer.h>     // real frame time, clamped (window and device)
#include <engine/Store.h>          // key-value store (SqliteStore.h: the real one)
#include <engine/FileSystem.h>     // asset roots, writable folder
#include <engine/Plist.h>          // property lists
#include <engine/TextureCache.h>
#include <engine/SpriteFrameCache.h>
#include <engine/AnimationCache.h>
#include <engine/Audio.h>          // music and effects
#include <engine/HttpClient.h>     // asynchronous HTTP (CurlHttpClient.h: the real one)
#include <engine/HostBridge.h>     // calls into the host activity
#include <engine/MessageBridge.h>  // JSON messages from the host
#include <engine/Settings.h>       // configuration
#include <engine/Renderer.h>       // drawing backends
#include <engine/Log.h>
#include <engine/Utf8.h>         // walking text by characters
