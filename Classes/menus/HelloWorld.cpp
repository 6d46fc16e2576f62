#include "HelloWorld.h"

#include "SceneFactory.h"

std::shared_ptr<engine::Scene> HelloWorld::scene() {
    return sceneWithLayer<HelloWorld>();
}

std::shared_ptr<HelloWorld> HelloWorld::create() {
    return createLayer<HelloWorld>();
}

bool HelloWorld::init() {
    return true;
}
