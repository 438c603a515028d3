/*
 * Turns a parsed layout document into a tree of scene objects or into a data asset. For a tree,
 * the document is planned first, and then three passes walk the plan, parents before children:
 * Create makes the objects, Bind fills in component settings and Announce notifies the components.
 * Create leaves pointers in the plan that the later passes read. A data asset has no tree, so its
 * one record is bound directly.
 */
#include "engine/layout/builder.h"

#include "engine/layout/library.h"
#include "engine/layout/placement.h"
#include "engine/layout/plan.h"
#include "engine/layout/values.h"
#include "engine/scene/component.h"

namespace drevan::layout {
namespace {

constexpr int kLayerCount = 32;

int LayerOf(const ObjectPlan& plan) {
    const Attribute* attribute = plan.own.Find("layer");
    if (!attribute) {
        // The parent's layer is already set here, because Create calls SetLayer before it descends
        // to the children.
        return plan.parent ? plan.parent->built->layer() : 0;
    }
    const int layer = Read<int>(*attribute);
    if (layer < 0 || layer >= kLayerCount) {
        RefuseValue(*attribute, "0 to 31");
    }
    return layer;
}

/// Makes the objects and components, all of which must exist before any reference can be bound.
void Create(ObjectPlan& plan, SceneObject& object, std::string_view defaultName) {
    plan.built = &object;
    object.SetName(plan.own.ValueOr("name", defaultName));
    object.SetLayer(LayerOf(plan));
    if (const Attribute* active = plan.own.Find("active")) {
        object.SetActive(Read<bool>(*active));
    }
    PlaceObject(object, plan.own, plan.hasRect);
    for (ComponentPlan& component : plan.components) {
        component.built = object.AddComponent(*component.schema).get();
    }
    if (plan.hasRect) {
        AddSizeHints(object, plan.own);
    }
    for (ObjectPlan& child : plan.children) {
        Create(child, *SceneObject::Create("", object), child.own.ValueOr("id", child.own.tag));
    }
}

void Bind(ObjectPlan& plan, Library& library, const AssetFinder& findAsset) {
    for (const ComponentPlan& component : plan.components) {
        void* fields = component.built->schemaData();
        // The setting is a copy, so `enabled` can be applied and erased before BindRecord sees it
        // while the plan stays as it was.
        for (Element setting : component.settings) {
            if (const Attribute* enabled = setting.Find("enabled")) {
                component.built->SetEnabled(Read<bool>(*enabled));
                std::erase_if(setting.attributes, [](const Attribute& each) { return each.name == "enabled"; });
            }
            BindRecord(*component.schema, fields, setting, {library, findAsset, &plan});
        }
        CheckReferences(*component.schema, fields, component.place);
    }
    for (ObjectPlan& child : plan.children) {
        Bind(child, library, findAsset);
    }
}

void Announce(const ObjectPlan& plan) {
    for (const auto& component : plan.built->componentList()) {
        component->OnDataChanged();
    }
    for (const ObjectPlan& child : plan.children) {
        Announce(child);
    }
}

} // namespace

bool IsDataAsset(const Document& document) {
    const Schema* schema = Schema::Find(document.root.tag);
    return schema && schema->outline().newAsset;
}

Ref<SceneObject> BuildTemplate(const Document& document, Library& library, const AssetFinder& findAsset) {
    // Declared before the plan so that it is destroyed after it, which keeps opened includes
    // parsed while the plan is in use.
    const Library::Building building(library);
    Plan plan = MakePlan(document, library);
    // "UI/Menu" gives "Menu"; without a slash, npos plus one wraps to 0 and the whole path is the
    // name.
    const std::string fileName = document.path.substr(document.path.rfind('/') + 1);
    const Ref<SceneObject> root = SceneObject::CreateTemplate(document.root.ValueOr("name", fileName));
    try {
        for (ObjectPlan& object : plan.roots) {
            // A scene's roots become children of the template root; otherwise the planned object
            // is built into the root itself.
            if (document.root.tag == "Scene") {
                Create(object, *SceneObject::Create("", root), object.own.ValueOr("id", object.own.tag));
            } else {
                Create(object, *root, fileName);
            }
        }
        for (ObjectPlan& object : plan.roots) {
            Bind(object, library, findAsset);
        }
        // Runs after the last Bind, so OnDataChanged finds the settings of the whole tree in
        // place.
        std::ranges::for_each(plan.roots, Announce);
        // A template is kept as it was built, and only copied.
        root->FitListsOfTree();
    } catch (...) {
        DestroyNow(root);
        throw;
    }
    return root;
}

std::shared_ptr<Asset> BuildDataAsset(const Document& document, Library& library, const AssetFinder& findAsset) {
    const Library::Building building(library);
    // Requires a document for which IsDataAsset holds, which Decode tests first.
    const Schema& schema = *Schema::Find(document.root.tag);
    void* record = nullptr;
    std::shared_ptr<Asset> asset = schema.outline().newAsset(record);
    Scope scope;
    BindRecord(schema, record, ExpandRoot(document, scope), {library, findAsset, nullptr});
    CheckReferences(schema, record, document.root.place);
    return asset;
}

} // namespace drevan::layout
